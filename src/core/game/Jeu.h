// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's states and every transition between them: a grid replaced
// (open, recent file, snapshot, recovery copy, paste, import, generated
// problem, "Nouveau"), the first save, the snapshots and their limit, the
// correction of a problem and the save that ends it, the rename, and the
// roll-back of each when a write fails. The window gathers the player's
// answers (through QuestionsJeu) and redraws from what is left here.

#include <optional>
#include <string>
#include <vector>

#include "disk/FichierSur.h"
#include "files/FormatGrille.h"
#include "files/Instantanes.h"
#include "files/ListeInstantanes.h"
#include "files/Secours.h"
#include "program/Partie.h"
#include "settings/MagasinReglages.h"
#include "undo/TDefaire.h"

namespace quadrillo {

enum class EtapeJeu {
  Saisie,      // a problem being typed in: no file and no given yet
  Jouable,     // its givens fixed, playable, but no file yet (generated, pasted, imported)
  Enregistre,  // the problem has its file: every save is a snapshot
  Correction,  // the givens are being corrected: the next save rewrites the file
};

// What a transition asks the player; the window answers with its dialogs, a
// test with a script. Neither is asked when the answer cannot matter.
class QuestionsJeu {
 public:
  virtual ~QuestionsJeu() = default;
  // The count found no solution or several (avis, in French, says which):
  // true keeps the problem as it is.
  virtual bool GarderMalgre(const std::string& avis) = 0;
  // The path of the new problem file (UTF-8); nothing when the player gave up.
  virtual std::optional<std::string> CheminDuProbleme() = 0;
};

struct IssueJeu {
  enum class Fin {
    Fait,
    Refuse,          // a check stopped it: message says why
    Abandonne,       // the player gave up in a question: nothing to say
    MaxInstantanes,  // the nine snapshots are taken
    NonEnregistre,   // the command needs a problem file
    Echec,           // a file could not be read or written: message is the system's text
  };
  Fin fin = Fin::Fait;
  std::string message;
  // A save: the snapshot written (0: none), and whether the problem file was.
  int instantane = 0;
  bool probleme = false;
  // Whatever the end, the recent files could not be written to the store.
  bool recentsNonEnregistres = false;
  bool Reussi() const { return fin == Fin::Fait; }
};

class Jeu {
 public:
  // The journal, when given, is emptied whenever the grid is replaced.
  Jeu(Partie& partie, MagasinReglages& magasin, JournalDefaire* journal = nullptr,
      OperationsFichier* operations = nullptr);

  EtapeJeu Etape() const;
  // The aids, the snapshots and undo are open to the player.
  bool Jouable() const;
  // The folder of the problem file ("." without one).
  std::filesystem::path DossierDuProbleme() const;
  int NbInstantanes() const;
  // The number the next save takes when it is a snapshot; nothing when the
  // nine are taken or the next save is not a snapshot.
  std::optional<int> ProchainInstantane() const;
  // The next save would be a snapshot and the nine are taken.
  bool InstantanesAuMaximum() const;
  // The snapshots to choose from: the first nine by name, so that snapshots
  // 1 to 9 win over stray names that pass the rule.
  std::vector<InstantaneListe> Instantanes() const;
  // The snapshot to offer when the problem is opened: the newest of this
  // problem's givens (another problem saved under the name leaves its own).
  std::optional<InstantaneListe> InstantaneAReprendre() const;

  // "Nouveau": an empty grid in entry mode, no file, no comment.
  void Nouveau();
  // Reads a problem file; on failure the grid and the names stay as they were.
  IssueJeu Ouvrir(const std::string& chemin);
  // Reads snapshot nom (no folder, no extension) of the problem.
  IssueJeu OuvrirInstantane(const std::string& nom);
  // A grid to be entered (a paste the count did not take): no file, the
  // problem modified, the givens fixed only by the first save.
  void PoserSaisie(const CasesGrille& cases);
  // A whole problem (generated, pasted, imported), playable at once once its
  // count of solutions says one or the player keeps it: the cells marked
  // given stay givens, and when none is marked every cell of one digit
  // becomes one. When the player does not keep it, the grid stays in entry
  // mode with no given. No file: the first save asks its name.
  IssueJeu PoserProbleme(const CasesGrille& cases, QuestionsJeu& questions);
  // The recovery copy left by a crash, as it was.
  void Restaurer(const Secours& secours);

  // "Enregistrer": entry or correction: the checks, the count, the name
  // (entry only), the givens fixed, the problem file written with the
  // comment. Playable without a file: the name, the problem file of the
  // givens alone, then snapshot 1 when the grid holds more. With a file: the
  // next snapshot. A write that fails puts the grid and every name back.
  IssueJeu Enregistrer(QuestionsJeu& questions);
  // Writes the playable problem without a question, at chemin (a generated
  // problem under its proposed name), never over an existing file; on
  // failure it stays without a file.
  IssueJeu EcrireProbleme(const std::string& chemin);
  // "Corriger le problème": the givens become ordinary digits, the rest and
  // the snapshots go. Nothing when a correction is under way.
  IssueJeu Corriger();
  // "Enregistrer sous": the files copied under chemin's name (the old ones
  // deleted with supprimer); on failure the problem keeps its old name.
  IssueJeu Renommer(const std::string& chemin, bool supprimer);
  // Gives the problem the path: names, CheminProblemes. Nothing is written.
  void Nommer(const std::string& chemin);

 private:
  void OublierProbleme();
  void OublierJournal();
  IssueJeu Lire(const std::string& fichier);
  IssueJeu Ecrire(const std::string& commentaire);
  IssueJeu PremierEnregistrement(QuestionsJeu& questions);
  // creer: only as a new file, never over one of that name.
  IssueJeu EnregistrerJouable(const std::string& chemin, bool creer = false);
  IssueJeu EnregistrerInstantane();
  // The count of solutions, "Corriger la saisie" unfixing every given.
  bool SolutionsAcceptees(QuestionsJeu& questions);

  Partie& partie_;
  MagasinReglages& magasin_;
  JournalDefaire* journal_;
  OperationsFichier& operations_;
  // The values the player kept despite the count: the save that follows a
  // paste does not ask again.
  std::optional<ValeursGrille> grilleAcceptee_;
};

}  // namespace quadrillo
