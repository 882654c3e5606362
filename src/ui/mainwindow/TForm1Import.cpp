// SPDX-License-Identifier: GPL-3.0-or-later
// "Aide" > "Télécharger des grilles": a problem imported from the saved
// source of a page of one of the known sites, through the plug-in the site
// table names. Three steps: get the page, have the site's plug-in read it,
// then replace the grid and save it.

#include <QLabel>
#include <QLibrary>

#include "disk/CheminTexte.h"
#include "files/FichierProbleme.h"
#include "import/Importation.h"
#include "import/TIniFetching.h"
#include "mainwindow/MessagesFenetre.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

#ifdef Q_OS_WIN
constexpr const char* NomNavigateurSpecial = "Rizadirero.exe";
#else
constexpr const char* NomNavigateurSpecial = "Rizadirero";
#endif

using PGrid = void (*)(const char*, const char*, unsigned char*, std::int64_t);

std::optional<fs::path> Chemin(const std::string& texte) { return CheminSiValide(texte); }

bool Existe(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

QString Texte(const ErreurES& erreur) { return QString::fromStdString(erreur.texte); }

QString MessageCaseInvalide(int k) {
  return QStringLiteral("La page donne autre chose qu'un chiffre en ligne %1, colonne %2 : abandon")
      .arg(k / 9 + 1)
      .arg(k % 9 + 1);
}

// True once the hand-over file names the page: the special browser ended
// normally, or the player chose a saved page and it was written there.
bool PreparerPassage(Dialogues& d, const EtatProgramme& e, const fs::path& passage) {
  const fs::path navigateur = e.DossierApplication / NomNavigateurSpecial;
  std::error_code ec;
  if (fs::is_regular_file(navigateur, ec)) {
    const QString texte = QStringLiteral(
        "OUI=Vous voulez utiliser le navigateur spécial\n\r"
        "NON=Le code source de la page web est déjà enregistré\n\r"
        "(Voir le Mode d'emploi)");
    switch (d.Question(QStringLiteral("Utilisation du navigateur spécial"), texte,
                       {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annulez")})) {
      case 0:
        return d.LancerEtAttendre(DeChemin(navigateur), {});
      case 1:
        break;
      default:
        return false;
    }
  }
  const QString choisi = d.FichierAOuvrir(QStringLiteral("Ouvrir le fichier code source de la page"),
                                          DeChemin(e.DossierDocuments),
                                          QStringLiteral("Fichiers texte (*.txt);;Pages web (*.html *.htm)"));
  if (choisi.isEmpty()) return false;
  if (!Existe(VersChemin(choisi))) {
    d.Message(choisi + QStringLiteral(" : ") + messFichierNonTrouve);
    return false;
  }
  if (const ErreurES erreur = EcrirePassage(passage, TexteDeChemin(VersChemin(choisi)))) {
    d.Message(Texte(erreur));
    return false;
  }
  return true;
}

// Step 1: the source text of the page the hand-over file names; nothing when
// the command ends here (the player cancelled, or has been told why).
std::optional<std::string> ObtenirPage(Dialogues& d, const EtatProgramme& e) {
  const fs::path passage = e.DossierDocuments / NomFichierPassage;
  if (!PreparerPassage(d, e, passage)) return std::nullopt;
  if (!Existe(passage)) {
    d.Message(DeChemin(passage) + QStringLiteral(" : ") + messFichierNonTrouve);
    return std::nullopt;
  }
  std::string ligne;
  if (const ErreurES erreur = PremiereLignePassage(passage, ligne)) {
    d.Message(Texte(erreur));
    return std::nullopt;
  }
  const auto page = Chemin(ligne);
  if (EstAnnulation(ligne) || ligne.empty() || !page || !Existe(*page)) return std::nullopt;
  std::string source;
  if (const ErreurES erreur = LirePage(*page, source)) {
    d.Message(Texte(erreur));
    return std::nullopt;
  }
  return source;
}

// The plug-in's answer for the page, the library loaded just for the call;
// nothing after telling the player why it could not be called.
std::optional<ReponseGlaneur> AppelerGreffon(Dialogues& d, const fs::path& programme, const Site& site,
                                             const std::string& source) {
  const QString nom = QString::fromStdString(site.lib);
  const auto lib = Chemin(site.lib);
  std::error_code ec;
  // Absolute, so that the loader tries that very file first and no other
  // name it might make of it.
  const fs::path chemin = lib && !site.lib.empty() ? fs::absolute(CheminBibliotheque(programme, *lib), ec) : fs::path();
  // Checked as any other file first: the loader would wait for good on a FIFO.
  const std::error_code refus =
      chemin.empty() ? std::make_error_code(std::errc::no_such_file_or_directory) : VerifierBibliotheque(chemin);
  if (refus == RefusLecture::PasUnFichierOrdinaire) {
    d.Message(nom + QStringLiteral(" : ") + Texte(ErreurDe(refus)));
    return std::nullopt;
  }
  QLibrary bibliotheque(refus ? QString() : DeChemin(chemin));
  if (refus || !bibliotheque.load()) {
    d.Message(nom + QStringLiteral(" : ") + messLibNonTrouvee);
    return std::nullopt;
  }
  const auto gridLoading = reinterpret_cast<PGrid>(bibliotheque.resolve("gridLoading"));
  if (!gridLoading) {
    bibliotheque.unload();
    d.Message(messGridLoadingAbsente);
    return std::nullopt;
  }
  ReponseGlaneur reponse{};
  const TexteGlaneur code(source), titre(site.titre);
  gridLoading(code.Donnees(), titre.Donnees(), reponse.data(), static_cast<std::int64_t>(reponse.size() - 1));
  bibliotheque.unload();
  return reponse;
}

// Step 2: the site of the page in the site table, and the grid its plug-in
// reads in the page; nothing after telling the player why not.
std::optional<GrilleImportee> GlanerGrille(Dialogues& d, const fs::path& programme, const std::string& source) {
  std::optional<Site> site;
  try {
    site = ChercherSite(programme / NomTableDesSites, source);
  } catch (const ErreurIni& erreur) {
    d.Message(QString::fromUtf8(erreur.what()));
  }
  if (!site) {
    d.Message(messPasDeScanner);
    return std::nullopt;
  }
  const auto reponse = AppelerGreffon(d, programme, *site, source);
  if (!reponse) return std::nullopt;
  GrilleImportee grille = DecoderReponse(*reponse);
  if (grille.etat == GrilleImportee::Etat::Vide) {
    d.Message(messGrilleVide);
    return std::nullopt;
  }
  if (grille.etat == GrilleImportee::Etat::CaseInvalide) {
    d.Message(MessageCaseInvalide(grille.caseInvalide));
    return std::nullopt;
  }
  return grille;
}

}  // namespace

void TForm1::MenuTelechargerClick() {
  if (!partie_.CasesCreees() || !QuestionAvantDeQuitter()) return;
  // The modified flag stays as it is until the grid is really replaced: a
  // failure below must leave the game in progress guarded by the question.
  EtatProgramme& e = partie_.etat;
  Dialogues& d = *services_.dialogues;
  const auto source = ObtenirPage(d, e);
  if (!source) return;
  const auto grille = GlanerGrille(d, e.DossierApplication, *source);
  if (!grille) return;

  // Step 3. The grid is replaced by the page's problem, playable at once,
  // and saved under the name the player chooses (the page's title offered).
  CasesGrille cases;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const char chiffre = grille->cases[k];
    if (chiffre != '0') cases[k] = {std::string(1, chiffre), {}, true};
  }
  hasard_.reset();
  OublierSecours();
  QuestionsFenetre questions = Questions(NomProposeDeTitre(grille->titre));
  const bool garde = Signaler(jeu_.PoserProbleme(cases, questions));
  if (garde) {
    const IssueJeu issue = jeu_.Enregistrer(questions);
    if (Signaler(issue)) {
      OublierSecours();
      DireEnregistrement(issue);
    }
  }
  AfficherJeu();
}

}  // namespace quadrillo
