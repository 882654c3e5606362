// SPDX-License-Identifier: GPL-3.0-or-later
// "Aide" > "Télécharger des grilles": a problem imported from the saved
// source of a page of one of the known sites, through the plug-in the site
// table names.

#include <QLabel>
#include <QLibrary>

#include "disk/CheminTexte.h"
#include "files/FichierProbleme.h"
#include "import/Importation.h"
#include "import/TIniFetching.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

#ifdef Q_OS_WIN
constexpr const char* NomNavigateurSpecial = "Rizadirero.exe";
#else
constexpr const char* NomNavigateurSpecial = "Rizadirero";
#endif

const QString messFichierNonTrouve = QStringLiteral("Fichier non trouvé");
const QString messPageInconnue = QStringLiteral("Page inconnue --> pas de scanner pour ce site");
const QString messLibNonTrouvee = QStringLiteral("Fichier Library non trouvée");
const QString messGridLoadingAbsente = QStringLiteral("gridLoading non trouvée dans le fichier Library");
const QString messGrilleVide = QStringLiteral("La grille est vide : abandon");

using PGrid = void (*)(const char*, const char*, unsigned char*, std::int64_t);

std::optional<fs::path> Chemin(const std::string& texte) { return CheminSiValide(texte); }

bool Existe(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

QString MessageCaseInvalide(int k) {
  return QStringLiteral("La page donne autre chose qu'un chiffre en ligne %1, colonne %2 : abandon")
      .arg(k / 9 + 1)
      .arg(k % 9 + 1);
}

}  // namespace

void TForm1::MenuTelechargerClick() {
  if (!partie_.CasesCreees() || !QuestionAvantDeQuitter()) return;
  // The modified flag stays as it is until the grid is really replaced: a
  // failure below must leave the game in progress guarded by the question.
  EtatProgramme& e = partie_.etat;
  Dialogues& d = *services_.dialogues;
  const fs::path navigateur = e.DossierApplication / NomNavigateurSpecial;
  const fs::path passage = e.DossierDocuments / NomFichierPassage;
  std::error_code ec;
  bool special = fs::is_regular_file(navigateur, ec);
  bool prete = false;

  if (special) {
    const QString texte = QStringLiteral(
        "OUI=Vous voulez utiliser le navigateur spécial\n\r"
        "NON=Le code source de la page web est déjà enregistré\n\r"
        "(Voir le Mode d'emploi)");
    switch (d.Question(QStringLiteral("Utilisation du navigateur spécial"), texte,
                       {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annulez")})) {
      case 0:
        prete = d.LancerEtAttendre(DeChemin(navigateur), {});
        break;
      case 1:
        special = false;
        break;
      default:
        return;
    }
  }
  if (!special) {
    const QString choisi = d.FichierAOuvrir(QStringLiteral("Ouvrir le fichier code source de la page"),
                                            DeChemin(e.DossierDocuments),
                                            QStringLiteral("Fichiers texte (*.txt);;Pages web (*.html *.htm)"));
    if (choisi.isEmpty()) return;
    if (!Existe(VersChemin(choisi))) {
      d.Message(choisi + QStringLiteral(" : ") + messFichierNonTrouve);
      return;
    }
    if (const ErreurES erreur = EcrirePassage(passage, TexteDeChemin(VersChemin(choisi)))) {
      d.Message(QString::fromStdString(erreur.texte));
      return;
    }
    prete = true;
  }
  if (!prete) return;

  if (!Existe(passage)) {
    d.Message(DeChemin(passage) + QStringLiteral(" : ") + messFichierNonTrouve);
    return;
  }
  std::string ligne;
  if (const ErreurES erreur = PremiereLignePassage(passage, ligne)) {
    d.Message(QString::fromStdString(erreur.texte));
    return;
  }
  const auto page = Chemin(ligne);
  if (EstAnnulation(ligne) || ligne.empty() || !page || !Existe(*page)) return;
  std::string source;
  if (const ErreurES erreur = LirePage(*page, source)) {
    d.Message(QString::fromStdString(erreur.texte));
    return;
  }

  std::optional<Site> site;
  try {
    site = ChercherSite(e.DossierApplication / NomTableDesSites, source);
  } catch (const ErreurIni& erreur) {
    d.Message(QString::fromUtf8(erreur.what()));
  }
  if (!site) {
    d.Message(messPageInconnue);
    return;
  }

  // One call, the library loaded just for it.
  ReponseGlaneur reponse{};
  {
    const auto lib = Chemin(site->lib);
    QLibrary bibliotheque;
    if (lib && !site->lib.empty()) bibliotheque.setFileName(DeChemin(CheminBibliotheque(e.DossierApplication, *lib)));
    if (!lib || site->lib.empty() || !bibliotheque.load()) {
      d.Message(QString::fromStdString(site->lib) + QStringLiteral(" : ") + messLibNonTrouvee);
      return;
    }
    const auto gridLoading = reinterpret_cast<PGrid>(bibliotheque.resolve("gridLoading"));
    if (!gridLoading) {
      bibliotheque.unload();
      d.Message(messGridLoadingAbsente);
      return;
    }
    const TexteGlaneur code(source), titre(site->titre);
    gridLoading(code.Donnees(), titre.Donnees(), reponse.data(), static_cast<std::int64_t>(reponse.size() - 1));
    bibliotheque.unload();
  }

  const GrilleImportee grille = DecoderReponse(reponse);
  if (grille.etat == GrilleImportee::Etat::Vide) {
    d.Message(messGrilleVide);
    return;
  }
  if (grille.etat == GrilleImportee::Etat::CaseInvalide) {
    d.Message(MessageCaseInvalide(grille.caseInvalide));
    return;
  }

  // The grid is replaced: it is a new problem without a file until it is
  // named, so a save can never write it as a snapshot of the previous one.
  partie_.CaseActive().Set_Cursor(false);
  for (int k = 0; k < 81; ++k) {
    TCase& c = partie_.Case(k);
    const char chiffre = grille.cases[static_cast<std::size_t>(k)];
    c.SetIgnorer("");
    c.SetFixe(chiffre != '0');
    c.SetAfficher(chiffre != '0' ? std::string(1, chiffre) : std::string());
    c.fonctionAfficher();
  }
  OublierLeProbleme();
  PlacerCurseurSurPremiereCaseNonFixe(partie_);
  e.ProblemeModifie = true;

  if (!ControlerSolutions()) return;
  const std::string cheminAvant = partie_.reglages.CheminProblemes;
  if (!DemanderNomFichier(NomProposeDeTitre(grille.titre))) return;
  if (!EnregistrerFichier()) {
    // Nothing written: the imported grid stays a problem without a file.
    partie_.reglages.CheminProblemes = cheminAvant;
    e.NomFichierDeBase.clear();
    e.NomFichierATraiter.clear();
    e.NomProbleme.clear();
    setWindowTitle(QStringLiteral("Quadrillo"));
  }
}

}  // namespace quadrillo
