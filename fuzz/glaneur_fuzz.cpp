// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for gridLoading, called through the ABI as the program
// calls it. The first byte chooses the site title (low two bits) and the
// buffer's last index (next three bits); the rest is the page.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

extern "C" void gridLoading(const char* CODESOURCE, const char* TITRE, unsigned char* REPONSE, int64_t lastIndex);

namespace {

constexpr std::size_t tailleGarde = 32;
constexpr unsigned char octetGarde = 0xA5;

// An exact-size allocation: 64-bit length, bytes, NUL.
std::unique_ptr<char[]> TexteAbi(std::string_view texte)
{
    std::unique_ptr<char[]> octets(new char[sizeof(std::int64_t) + texte.size() + 1]);
    const auto longueur = static_cast<std::int64_t>(texte.size());
    std::memcpy(octets.get(), &longueur, sizeof longueur);
    if (!texte.empty())
        std::memcpy(octets.get() + sizeof longueur, texte.data(), texte.size());
    octets[sizeof longueur + texte.size()] = '\0';
    return octets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static constexpr std::int64_t derniersIndex[] = {399, 399, 399, 399, 161, 162, 200, 0};
    const std::int64_t lastIndex = derniersIndex[(data[0] >> 2) & 7];
    std::string_view page(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string_view titre;
    switch (data[0] & 3) {
    case 0: titre = "e-sudoku"; break;
    case 1: titre = "lesudokulobs"; break;
    case 2: titre = "programmetv"; break;
    default: {
        // Any other title: the page's first line.
        const auto fin = page.find('\n');
        titre = page.substr(0, fin);
        page = fin == std::string_view::npos ? std::string_view() : page.substr(fin + 1);
    }
    }

    const auto source = TexteAbi(page);
    const auto site = TexteAbi(titre);
    const auto taille = static_cast<std::size_t>(lastIndex) + 1;
    std::unique_ptr<unsigned char[]> reponse(new unsigned char[taille + tailleGarde]);
    std::memset(reponse.get(), 0, taille);
    std::memset(reponse.get() + taille, octetGarde, tailleGarde);

    // The program passes an empty text as a null pointer at times.
    gridLoading(page.empty() && (data[0] & 0x20) ? nullptr : source.get() + sizeof(std::int64_t),
                titre.empty() && (data[0] & 0x40) ? nullptr : site.get() + sizeof(std::int64_t), reponse.get(),
                lastIndex);

    for (std::size_t i = taille; i < taille + tailleGarde; ++i)
        if (reponse[i] != octetGarde)
            std::abort();  // written past the last index
    if (std::memchr(reponse.get(), 0, taille) == nullptr)
        std::abort();  // no NUL inside the buffer
    return 0;
}
