// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/TIniFetching.h"

#include <gtest/gtest.h>

#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

// Checks a reader that gathers "name=value" lines into records of a fixed set of fields, whatever
// their order. FetchNext returns true once every field has a value, false at the end of the file,
// and throws ErreurIni on a bad line; the values are then fetched by name. Lire runs a whole table
// through that loop for the table of cases, while the last test follows one reader at a time to
// see when the file opens, closes and starts again.
const std::vector<std::string> kChamps{"signature", "titre", "lib"};

struct Lecture {
  std::vector<std::vector<std::string>> records;  // signature, titre, lib of each true result
  std::string erreur;                             // the text of the error that ended the reading
};

// Reads until FetchNext returns false or throws. Records completed before an error stay in the
// result, so a case can expect both records and an error. The fields are asked for in mixed case
// because names are matched without regard to it.
Lecture Lire(const std::filesystem::path& p) {
  Lecture l;
  TIniFetching lecteur(p, 3, kChamps);
  try {
    while (lecteur.FetchNext())
      l.records.push_back({lecteur.GetValueByName("signature"), lecteur.GetValueByName("TITRE"),
                           lecteur.GetValueByName("Lib")});
  } catch (const ErreurIni& e) {
    l.erreur = e.what();
    EXPECT_FALSE(lecteur.EstOuvert()) << "the file is closed before the error";
  }
  return l;
}

using R = std::vector<std::vector<std::string>>;

TEST(TIniFetching, TablesDeSites) {
  struct Cas {
    const char* nom;
    std::string texte;
    R records;
    std::string erreur;
  };
  // A value starts after the first "=", so "Signature =  a=b" gives "a=b" once the blanks around
  // it are trimmed. A line with "[" anywhere in it is skipped, even without "=". An empty line is
  // skipped too, but a line of blanks is an error. A field may come back in the next record, not
  // twice in the same one. A last record that lacks a field is dropped without an error.
  const std::vector<Cas> cas = {
      {"deux records, ordres libres, sections", "[a]\r\nsignature=s1\r\ntitre=t1\r\nlib=l1\r\n[b]\r\nlib=l2\r\ntitre=t2\r\nsignature=s2\r\n",
       R{{"s1", "t1", "l1"}, {"s2", "t2", "l2"}}, ""},
      {"sans sections, LF, sans fin de ligne", "titre=t\nlib=l\nsignature=s", R{{"s", "t", "l"}}, ""},
      {"casse et blancs", "  Signature =  a=b \t\n\nTITRE\t= t\nLIB=l\n", R{{"a=b", "t", "l"}}, ""},
      {"une ligne de crochet n'importe ou", "signature=s\nx[y\ntitre=t\nlib=l\n", R{{"s", "t", "l"}}, ""},
      {"record incomplet a la fin", "signature=s\ntitre=t\nlib=l\nsignature=z\n", R{{"s", "t", "l"}}, ""},
      {"fichier vide", "", R{}, ""},
      {"ligne de blancs", "signature=s\n   \n", R{}, "= sign not found"},
      {"champ en double", "signature=s\ntitre=t\ntitre=u\nlib=l\n", R{}, "Field in double"},
      {"champ inconnu", "signature=s\nauteur=x\n", R{}, "Unknown Field name"},
      {"erreur apres un record", "signature=s\ntitre=t\nlib=l\nsans egal\n", R{{"s", "t", "l"}}, "= sign not found"},
  };
  for (const Cas& c : cas) {
    DossierTemporaire d;
    EcrireOctets(d.chemin / "t.ini", c.texte);
    const Lecture l = Lire(d.chemin / "t.ini");
    EXPECT_EQ(l.records, c.records) << c.nom;
    EXPECT_EQ(l.erreur, c.erreur) << c.nom;
  }
}

TEST(TIniFetching, FinsEtReprises) {
  DossierTemporaire d;
  const auto p = d.chemin / "t.ini";
  {
    // Building a reader on a missing file raises nothing; the error comes from the first
    // FetchNext.
    TIniFetching lecteur(d.chemin / "absent.ini", 3, kChamps);
    EXPECT_THROW(
        {
          try {
            lecteur.FetchNext();
          } catch (const ErreurIni& e) {
            EXPECT_STREQ(e.what(), "File not found");
            // Thrown again so that EXPECT_THROW sees it after the text has been checked.
            throw;
          }
        },
        ErreurIni);
  }
  {
    TIniFetching lecteur(p, 0, kChamps);
    // The file exists here, so the error can come only from the field count of zero.
    EcrireOctets(p, "signature=s\n");
    try {
      lecteur.FetchNext();
      ADD_FAILURE() << "a reader of no field must not read";
    } catch (const ErreurIni& e) {
      EXPECT_STREQ(e.what(), "Fields are not set");
    }
  }
  // An error closes the file: the next call starts again at the top.
  EcrireOctets(p, "signature=s\ntitre=t\nlib=l\nauteur=x\n");
  TIniFetching lecteur(p, 3, kChamps);
  ASSERT_TRUE(lecteur.FetchNext());
  // The fourth line names an unknown field. The record already returned is not affected.
  EXPECT_THROW(lecteur.FetchNext(), ErreurIni);
  // Success here shows the restart: going on after the bad line would have met the end of the
  // file.
  ASSERT_TRUE(lecteur.FetchNext());
  EXPECT_EQ(lecteur.GetValueByName("signature"), "s");
  // A name that is not among the fields gives an empty string, not an error.
  EXPECT_EQ(lecteur.GetValueByName("auteur"), "");
  // The incomplete record keeps what it gave; the call after it closes the file.
  EcrireOctets(p, "signature=s\ntitre=t\n");
  TIniFetching incomplet(p, 3, kChamps);
  // The end of the file comes before "lib", so the result is false although two fields were
  // filled.
  EXPECT_FALSE(incomplet.FetchNext());
  EXPECT_EQ(incomplet.GetValueByName("titre"), "t");
  EXPECT_TRUE(incomplet.EstOuvert());
  // A second call at the end clears the values as well as closing the file, so a partial record
  // must be read before it.
  EXPECT_FALSE(incomplet.FetchNext());
  EXPECT_FALSE(incomplet.EstOuvert());
  EXPECT_EQ(incomplet.GetValueByName("titre"), "");
}

}  // namespace
}  // namespace quadrillo::test
