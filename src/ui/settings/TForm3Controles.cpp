// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the preferences dialog, built group by group from tables
// of rows (caption, field, setting or range), in the order the player reads
// them: the captions take their Alt shortcuts in that order.

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "settings/TForm3.h"
#include "settings/TForm3Outils.h"

namespace quadrillo {

using namespace preferences;

// Gives each caption a keyboard shortcut on its first letter (or else digit)
// that no other caption of the dialog uses yet, and none when all are taken:
// a shared shortcut only cycles the focus, so Alt+letter would land on
// another field now and then and what the player types next goes astray.
class TForm3::Raccourcis {
 public:
  // The search runs twice over the caption, letters first and digits only if every letter is
  // taken. The condition on choix ends the loop at the first hit and also makes the second pass
  // stop at once. For example, with c, o, u, l and e in use, "Couleur n-tuples 1 :" takes its r
  // and comes back as "Couleu&r n-tuples 1 :".
  QString operator()(const QString& caption) {
    int choix = -1;
    for (const bool lettres : {true, false}) {
      for (int i = 0; i < caption.size() && choix < 0; ++i) {
        const QChar c = caption[i].toLower();
        if ((lettres ? c.isLetter() : c.isDigit()) && !pris_.contains(c)) choix = i;
      }
    }
    if (choix < 0) return caption;
    // Stored in lower case because the search compares lower case: "C" and "c" are the same Alt
    // key and must count as one.
    pris_.insert(caption[choix].toLower());
    QString s = caption;
    // Qt underlines the character that follows "&", so the sign goes in just before it. The
    // caller's caption stays without it, which lets callers pass the same string to Nom
    // afterwards.
    s.insert(choix, QLatin1Char('&'));
    return s;
  }

 private:
  QSet<QChar> pris_;
};

namespace {

// Titles do not go through Raccourcis: they lead to no field, and a letter spent on them would be
// lost to the captions that follow.
QLabel* Titre(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

void TForm3::CreerControles() {
  // One instance serves the whole dialog and is passed by reference to each builder that needs it;
  // a second one would hand out the same letters again. It can die at the end of this method
  // because the captions already hold their "&". Reordering the calls below changes which letter
  // each caption gets.
  Raccourcis raccourci;
  auto* principal = new QVBoxLayout(this);
  principal->setSpacing(6);
  const std::tuple<const char*, const char*, QCheckBox* TForm3::*> cases[] = {
      {"chkVerifSequentiel", "Interdire les actions s'il reste des cases solubles séquentiellement",
       &TForm3::chkVerifSequentiel},
      {"chkAfficherLettresChiffres", "Afficher les lettres de colonnes et les chiffres de lignes",
       &TForm3::chkAfficherLettresChiffres},
  };
  for (const auto& [nom, legende, champ] : cases) {
    // Stores the box in the dialog's member through the member pointer and in a local at the same
    // time. The dialog is the parent and so deletes it.
    QCheckBox* c = this->*champ = new QCheckBox(raccourci(QString::fromUtf8(legende)), this);
    c->setObjectName(QString::fromLatin1(nom));
    principal->addWidget(c);
  }
  CreerCouleurs(raccourci, principal);
  CreerTailles(raccourci, principal);

  // Fonts and print layout on the left, the two previews beside them.
  auto* bas = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  CreerPolices(raccourci, gauche);
  CreerImpression(raccourci, gauche);
  bas->addLayout(gauche);
  CreerMoniteurs(bas);
  principal->addLayout(bas);

  Note = new QLabel(
      QStringLiteral("N.B. Le Mode d'emploi (MdE) est livré avec le programme, dans son dossier « aide »."),
      this);
  Note->setObjectName(QStringLiteral("Note"));
  // Without wrapping, the whole sentence on one line would set the smallest width of the dialog.
  Note->setWordWrap(true);
  principal->addWidget(Note);
  CreerBoutons(raccourci, principal);
}

// Creates the pair but places neither widget: the caller puts both in its layout. Each call may
// use up a shortcut letter, so the order of calls matters here too.
QLineEdit* TForm3::Champ(Raccourcis& raccourci, const QString& legende, const char* nom, QLabel** label) {
  auto* l = new QLabel(raccourci(legende), this);
  auto* e = new QLineEdit(this);
  e->setObjectName(QString::fromLatin1(nom));
  // The shortcut sits in the label's text, and a label cannot take typing; the buddy link is what
  // makes Alt+letter move the focus to the field.
  l->setBuddy(e);
  if (label) *label = l;
  return e;
}

void TForm3::CreerCouleurs(Raccourcis& raccourci, QBoxLayout* principal) {
  struct Def {
    const char* nom;
    const char* legende;
    TCouleur Reglages::*reglage;
  };
  const Def defs[] = {
      {"clrFixe", "Couleur chiffres fixes :", &Reglages::CouleurFixe},
      {"clrGrand", "Couleur grands chiffres :", &Reglages::CouleurGrand},
      {"clrPetit", "Couleur petits chiffres :", &Reglages::CouleurPetit},
      {"clrSurbr", "Couleur surbrillance :", &Reglages::CouleurSurbrillance},
      {"clrBarre", "Couleur chiffres barrés :", &Reglages::CouleurBarre},
      {"clrTuple1", "Couleur n-tuples 1 :", &Reglages::CouleurTuple1},
      {"clrTuple2", "Couleur n-tuples 2 :", &Reglages::CouleurTuple2},
      {"clrTuple3", "Couleur n-tuples 3 :", &Reglages::CouleurTuple3},
      {"clrTuple4", "Couleur n-tuples 4 :", &Reglages::CouleurTuple4},
      {"clrNonTuple", "Couleur hors tuples :", &Reglages::CouleurNonTuple},
      {"clrHorsJeu", "Couleur des inclassables :", &Reglages::CouleurHorsJeu},
  };
  // A row added to the table but not to Couleurs, or the reverse, stops the build instead of
  // indexing past the array. Only the count is checked: the order must still match the one given
  // with LigneCouleur, since the handlers receive a row by its index.
  static_assert(std::size(defs) == std::tuple_size_v<decltype(Couleurs)>);
  auto* panneau = new QFrame(this);
  panneau->setFrameShape(QFrame::StyledPanel);
  auto* grille = new QGridLayout(panneau);
  grille->setVerticalSpacing(4);
  grille->setColumnMinimumWidth(3, 24);
  for (int i = 0; i < static_cast<int>(std::size(defs)); ++i) {
    LigneCouleur& l = Couleurs[static_cast<std::size_t>(i)];
    const QString legende = QString::fromUtf8(defs[i].legende);
    // The joined name, such as "clrFixeVal", is a temporary that lives until the end of this
    // statement; that is long enough because Champ copies it into a QString.
    l.Val = Champ(raccourci, legende, (std::string(defs[i].nom) + "Val").c_str(), &l.label);
    l.Val->setFixedWidth(l.Val->fontMetrics().horizontalAdvance(QStringLiteral("$DDDDDDDD")) + 12);
    l.Swatch = new Echantillon(panneau);
    l.Swatch->setObjectName(QString::fromLatin1(defs[i].nom));
    l.Swatch->setAccessibleName(Nom(legende));
    l.Swatch->setAccessibleDescription(QStringLiteral("Clic, Espace ou Entrée : choisir la couleur"));
    l.Swatch->setToolTip(l.Swatch->accessibleDescription());
    // The index is captured by value because the click comes long after this loop has ended.
    l.Swatch->SurDemande = [this, i] { ClrDblClick(i); };
    l.reglage = defs[i].reglage;
    connect(l.Val, &QLineEdit::editingFinished, this, [this, i] { ClrValExit(i); });
    // The digits' colours down the left column, the n-tuples' down the right.
    const int ligne = i < 5 ? i : i - 5, col = i < 5 ? 0 : 4;
    grille->addWidget(l.label, ligne, col);
    grille->addWidget(l.Val, ligne, col + 1);
    grille->addWidget(l.Swatch, ligne, col + 2);
  }
  principal->addWidget(panneau);
}

void TForm3::CreerTailles(Raccourcis& raccourci, QBoxLayout* principal) {
  const std::tuple<const char*, const char*, QLineEdit* TForm3::*> defs[] = {
      {"txtTailleFenetre", "Larg./haut. de la fenêtre : ", &TForm3::txtTailleFenetre},
      {"TxtEspLettreGrille", "Espace Lettres colonnes avec Grille : ", &TForm3::TxtEspLettreGrille},
  };
  auto* tailles = new QHBoxLayout;
  for (const auto& [nom, legende, champ] : defs) {
    QLabel* l = nullptr;
    QLineEdit* e = this->*champ = Champ(raccourci, QString::fromUtf8(legende), nom, &l);
    e->setFixedWidth(60);
    if (!tailles->isEmpty()) tailles->addSpacing(24);
    tailles->addWidget(l);
    tailles->addWidget(e);
  }
  tailles->addStretch();
  // Must come after the loop, which sets txtTailleFenetre; before it the pointer is still null.
  connect(txtTailleFenetre, &QLineEdit::editingFinished, this, &TForm3::txtTailleFenetreExit);
  principal->addLayout(tailles);
}

void TForm3::CreerPolices(Raccourcis& raccourci, QBoxLayout* gauche) {
  struct Def {
    const char* legende;
    const char* noms[3];  // the face, size and bold fields
    QLabel* TForm3::*lblNom;
    QLineEdit* TForm3::*nom;
    QLabel* TForm3::*lblTaille;
    QLineEdit* TForm3::*taille;
    QCheckBox* TForm3::*gras;
    void (TForm3::*sortie)();
  };
  const Def defs[] = {
      {"Police de caractères pour le grands chiffres: ", {"txtFontGd", "txtSizeFontGd", "chkFontGd"}, &TForm3::Label9,
       &TForm3::txtFontGd, &TForm3::Label10, &TForm3::txtSizeFontGd, &TForm3::chkFontGd, &TForm3::txtFontGdExit},
      {"Police de caractères pour le petits chiffres: ", {"txtFontPt", "txtSizeFontPt", "chkFontPt"}, &TForm3::Label11,
       &TForm3::txtFontPt, &TForm3::Label12, &TForm3::txtSizeFontPt, &TForm3::chkFontPt, &TForm3::txtFontPtExit},
  };
  Label29 = Titre(QStringLiteral("Configuration police des chiffres :"), this);
  Label29->setObjectName(QStringLiteral("Label29"));
  gauche->addWidget(Label29);
  auto* polices = new QGridLayout;
  polices->setVerticalSpacing(4);
  for (int ligne = 0; ligne < static_cast<int>(std::size(defs)); ++ligne) {
    const Def& d = defs[ligne];
    const QString legende = QString::fromUtf8(d.legende);
    // Champ writes the label straight into the dialog's member, whose address it receives, while
    // its return value fills the field member.
    QLineEdit* nom = this->*d.nom = Champ(raccourci, legende, d.noms[0], &(this->*d.lblNom));
    QLineEdit* taille = this->*d.taille =
        Champ(raccourci, QStringLiteral("taille : "), d.noms[1], &(this->*d.lblTaille));
    taille->setFixedWidth(45);
    // Two fields share the caption "taille : ": tell them apart by their font.
    taille->setAccessibleName(QStringLiteral("taille : ") + Nom(legende));
    // By now the captions above have used up every letter of "taille" and of "Gras", so these
    // controls show no underlined letter.
    QCheckBox* gras = this->*d.gras = new QCheckBox(raccourci(QStringLiteral("Gras")), this);
    gras->setObjectName(QString::fromLatin1(d.noms[2]));
    gras->setAccessibleName(QStringLiteral("Gras : ") + Nom(legende));
    connect(nom, &QLineEdit::editingFinished, this, d.sortie);
    connect(taille, &QLineEdit::editingFinished, this, d.sortie);
    // Unlike editingFinished, toggled also fires when code changes the box, so the handler can run
    // without any action by the player. Qt drops the signal's bool, which the handler does not
    // take.
    connect(gras, &QCheckBox::toggled, this, d.sortie);
    QWidget* const rang[] = {this->*d.lblNom, nom, this->*d.lblTaille, taille, gras};
    for (int col = 0; col < 5; ++col) {
      polices->addWidget(rang[col], ligne, col);
      groupePolices_.push_back(rang[col]);
    }
  }
  // With the title the group holds eleven widgets, five for each of the two rows and this one. The
  // vector only refers to them; their parent owns them.
  groupePolices_.push_back(Label29);
  gauche->addLayout(polices);
}

void TForm3::CreerImpression(Raccourcis& raccourci, QBoxLayout* gauche) {
  struct Def {
    const char* nom;
    const char* legende;
    int Reglages::*reglage;  // null for the font name
  };
  const Def defs[] = {
      {"EditLargeurImpr", "Largeur de la page :", &Reglages::PrtLargeurTotale},
      {"EditVPosiGrille", "Posi haute grille :", &Reglages::PrtMargeHaute},
      {"EditTopNomPb", "Posi haute titre : ", &Reglages::PrtTop_Nom_Pb},
      {"EditNomPolice", "Police :", nullptr},
      {"EditTaillePolicePb", "Taille police titre", &Reglages::PrtFont_Taille_Pb},
      {"EditTaillePolicePetit", "Taille petits ch.", &Reglages::PrtFont_Taille_Petit},
      {"EditTaillePoliceGrand", "Taille grands ch.", &Reglages::PrtFont_Taille_Grand},
      {"EditLargeurCase", "Largeur case :", &Reglages::PrtLargeurCase},
      {"EditTailleTraitEpais", "Taille traits gras :", &Reglages::PrtTraitEpais},
      {"EditTailleTraitFin", "Taille traits fins :", &Reglages::PrtTraitFin},
  };
  gauche->addWidget(Titre(QStringLiteral("Configuration de l'impression :"), this));
  auto* grille = new QGridLayout;
  grille->setVerticalSpacing(4);
  grille->setHorizontalSpacing(8);
  for (int i = 0; i < static_cast<int>(std::size(defs)); ++i) {
    const QString legende = QString::fromUtf8(defs[i].legende);
    QLabel* l = nullptr;
    QLineEdit* e = Champ(raccourci, legende, defs[i].nom, &l);
    l->setMinimumWidth(l->sizeHint().width() + 4);
    e->setFixedWidth(defs[i].reglage ? 55 : 100);
    // The null setting marks the font name, which is text and stays out of Impression. Indexes
    // therefore shift after it: the title size is row 4 of the table but entry 3 of Impression.
    // The minimum is not given here, so it keeps its default of 1.
    if (defs[i].reglage)
      Impression.push_back({e, defs[i].reglage, Nom(legende)});
    else
      EditNomPolice = e;
    // Down the columns, four fields each, in the order above.
    grille->addWidget(l, i % 4, 2 * (i / 4));
    grille->addWidget(e, i % 4, 2 * (i / 4) + 1);
  }
  // Ten rows fill columns 0 to 5, so the empty column 6 takes the spare width and the fields stay
  // packed to the left. A thirteenth row would land in that column.
  grille->setColumnStretch(6, 1);
  gauche->addLayout(grille);
}

void TForm3::CreerMoniteurs(QBoxLayout* bas) {
  const std::tuple<const char*, QWidget* TForm3::*, const char*> defs[] = {
      {"Moniteur gros ch.", &TForm3::cadreGrand_, "MoniteurGrand"},
      {"Moniteur petits ch.", &TForm3::cadrePetit_, "MoniteurPetit"},
  };
  bas->addSpacing(12);
  for (const auto& [legende, cadre, nom] : defs) {
    auto* v = new QVBoxLayout;
    const QString texte = QString::fromUtf8(legende);
    // Only the empty frame is made here; the MoniteurGrand and MoniteurPetit pointers are left
    // untouched, and PreparerMoniteur receives the frame.
    QWidget* c = this->*cadre = new QWidget(this);
    c->setObjectName(QString::fromLatin1(nom) + QStringLiteral("Cadre"));
    c->setAccessibleName(texte);
    v->addWidget(new QLabel(texte, this));
    v->addWidget(c);
    v->addStretch();
    bas->addLayout(v);
  }
}

void TForm3::CreerBoutons(Raccourcis& raccourci, QBoxLayout* principal) {
  struct Def {
    const char* nom;
    QString legende;
    void (TForm3::*gestion)();
  };
  // "Par défaut" asks for its shortcut last of all, when p, a, r and d are gone, and so gets the
  // é. The other two buttons take none.
  const Def defs[] = {
      {"btParDflt", raccourci(QStringLiteral("Par défaut")), &TForm3::btParDfltClick},
      {"btAnnuler", QStringLiteral("Annuler"), nullptr},
      {"btOk", QStringLiteral("Ok"), &TForm3::btOkClick},
  };
  auto* boutons = new QHBoxLayout;
  for (const Def& d : defs) {
    auto* b = new QPushButton(d.legende, this);
    b->setObjectName(QString::fromLatin1(d.nom));
    // Enter in a field is "Ok", never another button.
    const bool ok = d.gestion == &TForm3::btOkClick;
    // Qt makes the push buttons of a dialog auto-default, so this has to be switched off
    // explicitly. Even with the focus on "Annuler", Enter then triggers "Ok"; Space presses the
    // focused button.
    if (ok)
      b->setDefault(true);
    else
      b->setAutoDefault(false);
    // "Ok" goes to its own handler rather than to accept, because it must be able to keep the
    // dialog open. A null handler means closing with a rejected result.
    if (d.gestion)
      connect(b, &QPushButton::clicked, this, d.gestion);
    else
      connect(b, &QPushButton::clicked, this, &QDialog::reject);
    boutons->addWidget(b);
    // The count is 1 only after the first button; the stretch then raises it to 2. "Par défaut"
    // thus stays at the left and the other two are pushed to the right.
    if (boutons->count() == 1) boutons->addStretch();
  }
  principal->addLayout(boutons);
}

}  // namespace quadrillo
