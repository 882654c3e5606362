// SPDX-License-Identifier: GPL-3.0-or-later
// "Ok" in the preferences: the fields read as values, what was typed
// checked, the font sets recomputed for a new width, what follows checked,
// and the first field refused named in a message.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/Dialogues.h"
#include "settings/BornesTailles.h"
#include "settings/TForm3.h"
#include "settings/TForm3Outils.h"
#include "settings/TexteCouleur.h"

namespace quadrillo {

using namespace preferences;

namespace {

// The upper bound 16777215 is 0xFFFFFF, the largest value six hexadecimal digits can write, so
// both forms cover the same range.
const QString messCouleur = QStringLiteral(
    "« %1 » doit s'écrire $ suivi de six chiffres hexadécimaux, rouge, vert puis bleu (par exemple $FF0000 pour le "
    "rouge), ou être un nombre entier de 0 à 16777215.");
const QString messLargeur = QStringLiteral("La largeur de la fenêtre doit être un nombre entre %1 et %2.");
const QString messHauteur = QStringLiteral(
    "Avec une largeur de %1, la fenêtre aurait %2 pixels de haut : l'écran n'en offre que %3. Choisissez une largeur "
    "plus petite.");
const QString messEspace =
    QStringLiteral("L'espace entre les lettres des colonnes et la grille doit être un nombre entier.");
const QString messTailleGrands = QStringLiteral("La taille des grands chiffres doit être un nombre entre %1 et %2.");
const QString messTaillePetits = QStringLiteral("La taille des petits chiffres doit être un nombre entre %1 et %2.");
const QString messGrandHorsCase =
    QStringLiteral("Le grand chiffre de cette police ne tient pas dans une case de %1 pixels : %2");
const QString messPetitsHorsCase =
    QStringLiteral("Les petits chiffres de cette police ne tiennent pas dans une case de %1 pixels : %2");
// This and the next text fill %2 in the two messages above, after their colon, which is why they
// start with a small letter and carry the full stop.
const QString messAutreLargeur = QStringLiteral("choisissez une autre largeur de fenêtre.");
const QString messTaillePlusPetite = QStringLiteral("choisissez une taille plus petite.");
const QString messImpression = QStringLiteral("« %1 » doit être un nombre entier supérieur à %2.");

}  // namespace

// The fields as read, before any check: an empty optional marks a text that did not read as a
// value. Keeping it apart from Reglages lets VerifierSaisie refuse before any setting is written.
struct TForm3::Saisie {
  // Sized from Couleurs at compile time, so index i means the same field in both arrays.
  std::array<std::optional<TCouleur>, std::tuple_size_v<decltype(TForm3::Couleurs)>> couleurs;
  std::optional<int> largeur, espace, tailleGrand, taillePetit;
  std::vector<std::optional<int>> impression;  // in the order of Impression
};

// Reads without refusing anything. A bad text only leaves its optional empty, so the order in
// which fields are refused is decided by the checks, not by this reading.
TForm3::Saisie TForm3::LireChamps() const {
  Saisie s;
  for (std::size_t i = 0; i < Couleurs.size(); ++i)
    s.couleurs[i] = CouleurDuTexte(Couleurs[i].Val->text().toStdString());
  s.largeur = Entier(txtTailleFenetre);
  s.espace = Entier(TxtEspLettreGrille);
  s.tailleGrand = TaillePolice(txtSizeFontGd);
  s.taillePetit = TaillePolice(txtSizeFontPt);
  for (const ChampImpression& c : Impression) s.impression.push_back(Entier(c.Edit));
  return s;
}

// The order of the tests is the order in which fields are refused, and only the first refusal is
// returned. After nullopt the colours, the width and the spacing hold values. The two font sizes
// may still be empty when the width is new, and the printing fields are left to LireImpression.
std::optional<TForm3::Refus> TForm3::VerifierSaisie(const Saisie& s) const {
  for (std::size_t i = 0; i < Couleurs.size(); ++i)
    if (!s.couleurs[i]) return Refus{Couleurs[i].Val, messCouleur.arg(Nom(Couleurs[i].label->text()))};
  // The width the window has now is always taken back, whatever the screen.
  const int maxi = LargeurFormMaxi(ecran_.width());
  const auto T = s.largeur;
  // False for an empty width as well, so the next test must look at !T before it reads *T.
  const bool nouvelle = T && *T != r_.TailleHorizontaleForm;
  if (!T || (nouvelle && (*T < LargeurFormMin || *T > maxi)))
    return Refus{txtTailleFenetre, messLargeur.arg(LargeurFormMin).arg(maxi)};
  // Tried only once the width is known to be in range. The height follows from the width through
  // RecalculerDimCase, hence a message on the width field.
  if (nouvelle && !HauteurFormTient(*T, ecran_.height()))
    return Refus{txtTailleFenetre,
                 messHauteur.arg(*T).arg(RecalculerDimCase(*T).TailleVerticaleForm).arg(ecran_.height())};
  if (!s.espace) return Refus{TxtEspLettreGrille, messEspace};
  // A new width decides both font sizes: what the size fields hold is not read.
  if (!nouvelle && !s.tailleGrand)
    return Refus{txtSizeFontGd, messTailleGrands.arg(TaillePoliceMin).arg(TaillePoliceMax)};
  if (!nouvelle && !s.taillePetit)
    return Refus{txtSizeFontPt, messTaillePetits.arg(TaillePoliceMin).arg(TaillePoliceMax)};
  return std::nullopt;
}

// Sets ResizingForm, which VerifierPolices reads afterwards to choose the field it blames. With
// the width unchanged, only the digit sets held in tmpPetit and tmpGrand are applied, and an empty
// one leaves that font in n as it came.
void TForm3::RecalculerPolices(Reglages& n, int largeur) {
  ResizingForm = largeur != r_.TailleHorizontaleForm;
  if (!ResizingForm) {
    if (tmpPetit) AppliquerPetitsChiffres(n, *tmpPetit);
    if (tmpGrand) AppliquerGrandChiffre(n, *tmpGrand);
    return;
  }
  // The new cell side decides both font sizes, in the faces of the settings.
  Reglages taille = r_;
  // The width is applied to a copy, so r_ keeps its values even if a later check refuses the
  // entry.
  AppliquerLargeur(taille, largeur);
  CopierTailles(n, taille, std::nullopt);
}

// Works out the cell side and font sizes for width T, then lays out both digit sets for that cell.
// Each "9" is measured with the very face, size and weight then passed to the calculation;
// measuring another font would place the digits for the wrong glyph.
void TForm3::AppliquerLargeur(Reglages& n, int T) {
  const DimensionsGrille d = RecalculerDimCase(T);
  AppliquerDimensions(n, d);
  const QSize sp = Mesurer9(n.PolicePetitCaracteres, d.TailPolicePetit, n.BoldPetit);
  AppliquerPetitsChiffres(n, CalculerPetitsChiffres(n.PolicePetitCaracteres, d.TailPolicePetit, n.BoldPetit,
                                                    d.DimCase, d.DimCase, sp.width(), sp.height()));
  const QSize sg = Mesurer9(n.PoliceGrandCaracteres, d.TailPoliceGrand, n.BoldGrand);
  AppliquerGrandChiffre(n, CalculerGrandChiffre(n.PoliceGrandCaracteres, d.TailPoliceGrand, n.BoldGrand, d.DimCase,
                                                d.DimCase, sg.width(), sg.height()));
}

// Needs RecalculerPolices to have run first, for the fonts in n and for ResizingForm. After a
// change of width the size fields were not read, so the width field is named instead.
std::optional<TForm3::Refus> TForm3::VerifierPolices(const Reglages& n) const {
  // What the store must never hold: start-up would put the sizes back to their defaults.
  QLineEdit* champGrand = ResizingForm ? txtTailleFenetre : txtSizeFontGd;
  QLineEdit* champPetit = ResizingForm ? txtTailleFenetre : txtSizeFontPt;
  const QString conseil = ResizingForm ? messAutreLargeur : messTaillePlusPetite;
  if (!GrandChiffreDansLaCase(n)) return Refus{champGrand, messGrandHorsCase.arg(n.DimCase).arg(conseil)};
  if (!PetitsChiffresDansLaCase(n)) return Refus{champPetit, messPetitsHorsCase.arg(n.DimCase).arg(conseil)};
  return std::nullopt;
}

// Writes into n field by field, so a refusal at one field leaves the earlier ones already stored
// in n.
std::optional<TForm3::Refus> TForm3::LireImpression(const Saisie& s, Reglages& n) const {
  for (std::size_t i = 0; i < Impression.size(); ++i) {
    const ChampImpression& c = Impression[i];
    const auto& v = s.impression[i];
    // The message says "greater than", so it shows the minimum less one: a field whose min is 1 is
    // announced as greater than 0.
    if (!v || *v < c.min) return Refus{c.Edit, messImpression.arg(c.nom).arg(c.min - 1)};
    n.*c.reglage = *v;
  }
  n.PrtPolice = EditNomPolice->text().toStdString();
  return std::nullopt;
}

// The return value is always false, which lets LireReglages refuse in one statement. Selecting the
// whole text means that typing replaces the refused entry.
bool TForm3::Refuser(const Refus& refus) {
  dialogues_.Message(refus.message);
  refus.champ->setFocus(Qt::OtherFocusReason);
  refus.champ->selectAll();
  return false;
}

// Fills n and returns true, or shows one message and returns false. A refusal after the first
// check leaves n partly written, so n is complete only on true.
bool TForm3::LireReglages(Reglages& n) {
  const Saisie s = LireChamps();
  if (const auto refus = VerifierSaisie(s)) return Refuser(*refus);
  n.VerifSequentiels = chkVerifSequentiel->isChecked();
  n.AfficherlettresChiffres = chkAfficherLettresChiffres->isChecked();
  // VerifierSaisie has already refused empty colours, spacing and width, so these optionals can be
  // read without another test.
  for (std::size_t i = 0; i < Couleurs.size(); ++i) n.*Couleurs[i].reglage = *s.couleurs[i];
  n.EspaceLettreAvecGrille = *s.espace;
  RecalculerPolices(n, *s.largeur);
  if (const auto refus = VerifierPolices(n)) return Refuser(*refus);
  if (const auto refus = LireImpression(s, n)) return Refuser(*refus);
  return true;
}

}  // namespace quadrillo
