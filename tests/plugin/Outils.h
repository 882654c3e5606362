// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the plug-in tests: fixture pages, expected answers, and
// calls made on exact-size copies so that the sanitizers see any over-read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace essai {

// A fixture page of tests/fixtures/plugin, byte for byte.
std::string LireFixture(std::string_view nom);

// The answer text for a grid of 81 characters and a title: "5,3,0,...," + titre.
std::string Attendu(std::string_view grille, std::string_view titre);

// The failure answer: 81 times "0," then the error text.
std::string Echec(std::string_view texte);

// `texte` with the first occurrence of `avant` replaced by `apres`; the test
// fails when `avant` does not occur, so a stale fixture cannot pass silently.
std::string Remplacer(std::string texte, std::string_view avant, std::string_view apres);

// A text laid out as the program passes it: its 64-bit length, its bytes, a
// NUL, in an allocation of exactly that size.
class TexteAbi {
public:
    explicit TexteAbi(std::string_view texte);
    const char* c_str() const { return octets_.get() + sizeof(std::int64_t); }

private:
    std::unique_ptr<char[]> octets_;
};

// The caller-owned answer: lastIndex + 1 zero bytes followed by a guard region
// that nothing may touch.
class Tampon {
public:
    explicit Tampon(std::int64_t lastIndex = 399);
    unsigned char* data() { return octets_.data(); }
    std::int64_t lastIndex() const { return lastIndex_; }

    // Adds a test failure unless the guard is intact, a NUL lies inside the
    // buffer and every byte after it is still zero.
    void Verifier() const;
    // The answer's text: the bytes before the first NUL.
    std::string Texte() const;

private:
    std::int64_t lastIndex_;
    std::vector<unsigned char> octets_;
};

using Procede = std::function<void(std::string_view, unsigned char*, std::int64_t)>;

// Runs `procede` on an exact-size heap copy of `page` with a checked
// 400-byte answer, and gives the answer's text.
std::string Repondre(const Procede& procede, std::string_view page, std::int64_t lastIndex = 399);

}  // namespace essai
