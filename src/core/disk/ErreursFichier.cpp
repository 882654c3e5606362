// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the file failures a player may be shown.
#include "disk/FichierSur.h"

#include <exception>
#include <utility>

namespace quadrillo {

namespace {

// The system's wording follows the system's language (English on many
// machines): the usual failures of a file are said in French.
const char* TexteFrancais(const std::error_code& code) {
  // Refusals of this program's own category must leave here: TropVolumineux compares equal to
  // file_too_large, so the table would replace its fuller message with "Fichier trop gros".
  if (code.category() != std::generic_category() && code.category() != std::system_category()) return nullptr;
  static const std::pair<std::errc, const char*> textes[] = {
      {std::errc::permission_denied, "Accès refusé"},
      {std::errc::operation_not_permitted, "Accès refusé"},
      {std::errc::no_such_file_or_directory, "Fichier ou dossier introuvable"},
      {std::errc::is_a_directory, "C'est un dossier, pas un fichier"},
      {std::errc::not_a_directory, "Une partie du chemin n'est pas un dossier"},
      {std::errc::no_space_on_device, "Le disque est plein"},
      {std::errc::read_only_file_system, "Le disque n'accepte que la lecture"},
      {std::errc::filename_too_long, "Nom de fichier trop long"},
      {std::errc::io_error, "Erreur de lecture ou d'écriture sur le disque"},
      {std::errc::too_many_files_open, "Trop de fichiers ouverts"},
      {std::errc::too_many_files_open_in_system, "Trop de fichiers ouverts"},
      {std::errc::device_or_resource_busy, "Fichier occupé par un autre programme"},
      {std::errc::text_file_busy, "Fichier occupé par un autre programme"},
      {std::errc::file_exists, "Le fichier existe déjà"},
      {std::errc::file_too_large, "Fichier trop gros"},
      {std::errc::too_many_symbolic_link_levels, "Trop de liens dans le chemin"},
  };
  // Each errc is compared as a portable condition, so a system code matches when its category maps
  // it to that condition, not only when the numbers agree.
  for (const auto& [valeur, texte] : textes)
    if (code == valeur) return texte;
  return nullptr;
}

}  // namespace

// A zero code gives an empty text. Otherwise the French table is tried first, then the category's
// own message.
ErreurES ErreurDe(std::error_code code) {
  ErreurES e;
  e.code = code;
  if (code) {
    if (const char* francais = TexteFrancais(code)) {
      e.texte = francais;
      return e;
    }
    // Building the message may throw; reporting a failure must not raise another one, so "?"
    // stands in.
    try {
      e.texte = code.message();
    } catch (const std::exception&) {
      e.texte = "?";
    }
  }
  return e;
}

namespace {

// Gives each refusal its own sentence, which ErreurDe obtains through message() since
// TexteFrancais passes over this category.
class CategorieRefus : public std::error_category {
 public:
  const char* name() const noexcept override { return "quadrillo"; }
  std::string message(int code) const override {
    switch (static_cast<RefusLecture>(code)) {
      case RefusLecture::PasUnFichierOrdinaire:
        return "Ce nom ne désigne pas un fichier ordinaire : il ne peut pas être ouvert.";
      case RefusLecture::TropVolumineux:
        return "Ce fichier dépasse 64 Mo : ce n'est pas un fichier de Quadrillo.";
      case RefusLecture::PasUnFichierARemplacer:
        return "Ce nom ne désigne pas un fichier ordinaire : il ne peut pas être remplacé.";
    }
    return "?";
  }
  // So that a caller may still test a refusal against the standard conditions.
  std::error_condition default_error_condition(int code) const noexcept override {
    // Lets a comparison such as code == std::errc::file_too_large hold for TropVolumineux, while
    // the code itself keeps its own value and message.
    switch (static_cast<RefusLecture>(code)) {
      case RefusLecture::PasUnFichierOrdinaire:
      case RefusLecture::PasUnFichierARemplacer:
        return std::errc::invalid_argument;
      case RefusLecture::TropVolumineux:
        return std::errc::file_too_large;
    }
    // An unlisted value maps to itself in this category, as the base class would do.
    return {code, *this};
  }
};

}  // namespace

std::error_code make_error_code(RefusLecture refus) {
  // Categories are compared by address and an error_code only points to its own, so there must be
  // a single instance that outlives the codes made here. A refusal numbered 0 would test as no
  // error.
  static const CategorieRefus categorie;
  return {static_cast<int>(refus), categorie};
}

}  // namespace quadrillo
