// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: the version resource of Glaneur.dll, read as Windows Explorer
// and the About box read a file's version.
#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Looks for the DLL beside the test executable, loads its version resource into a buffer and
// checks both forms of the version there, the strings and the packed numbers. The pointers
// VerQueryValueW hands back lie inside that buffer, so it must outlive them.
std::wstring CheminDll()
{
    std::wstring chemin(MAX_PATH, L'\0');
    // On success the call returns the length without the NUL, so this trims the buffer to the path
    // itself.
    chemin.resize(GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size())));
    return chemin.substr(0, chemin.find_last_of(L"\\/") + 1) + L"Glaneur.dll";
}

TEST(VersionDll, NumeroEtProduit)
{
    const std::wstring chemin = CheminDll();
    DWORD poignee = 0;
    const DWORD taille = GetFileVersionInfoSizeW(chemin.c_str(), &poignee);
    ASSERT_GT(taille, 0u) << "Glaneur.dll sans ressource de version";
    std::vector<unsigned char> info(taille);
    ASSERT_TRUE(GetFileVersionInfoW(chemin.c_str(), 0, taille, info.data()));

    const auto valeur = [&](const wchar_t* nom) {
        void* texte = nullptr;
        UINT longueur = 0;
        const std::wstring cle = std::wstring(L"\\StringFileInfo\\040C04B0\\") + nom;
        if (!VerQueryValueW(info.data(), cle.c_str(), &texte, &longueur) || longueur == 0)
            return std::wstring();
        return std::wstring(static_cast<const wchar_t*>(texte));
    };
    EXPECT_EQ(valeur(L"FileVersion"), L"5.1.8.2");
    EXPECT_EQ(valeur(L"ProductName"), L"Quadrillo");
    EXPECT_EQ(valeur(L"OriginalFilename"), L"Glaneur.dll");

    void* fixe = nullptr;
    UINT longueur = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &fixe, &longueur));
    const auto* version = static_cast<const VS_FIXEDFILEINFO*>(fixe);
    // Each DWORD packs two parts, high word first: 5.1 gives 0x00050001 and 8.2 gives 0x00080002.
    // A version change must touch these lines and the FileVersion string together.
    EXPECT_EQ(version->dwFileVersionMS, (5u << 16) | 1u);
    EXPECT_EQ(version->dwFileVersionLS, (8u << 16) | 2u);
}

}  // namespace
