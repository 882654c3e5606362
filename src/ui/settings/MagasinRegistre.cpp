// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MagasinRegistre.h"

#include <QSettings>

namespace quadrillo {

namespace {

// An empty cle gives the root itself, with no trailing backslash; CleExiste relies on this for a
// key directly under the root.
QString Racine(const std::string& racine, const std::string& cle) {
  QString chemin = QString::fromStdString(racine);
  if (!cle.empty()) chemin += QStringLiteral("\\") + QString::fromStdString(cle);
  return chemin;
}

// One accessor per operation, released before returning.
std::optional<QVariant> Valeur(const std::string& racine, const std::string& cle, const std::string& nom) {
  QSettings s(Racine(racine, cle), QSettings::NativeFormat);
  if (s.status() != QSettings::NoError) return std::nullopt;
  const QString n = QString::fromStdString(nom);
  // value() would return an invalid QVariant for a missing name; testing first keeps "absent" as
  // nullopt, which is all ValeurExiste looks at.
  if (!s.contains(n)) return std::nullopt;
  return s.value(n);
}

// A DWORD may come back as a signed or an unsigned integer.
bool MemeValeur(const QVariant& a, const QVariant& b) {
  const auto entier = [](const QVariant& v) { return v.typeId() == QMetaType::Int || v.typeId() == QMetaType::UInt; };
  // Comparing as unsigned makes the sign irrelevant: -1 to be written and 4294967295 read back are
  // the same 32 bits.
  if (entier(a) && entier(b)) return a.toUInt() == b.toUInt();
  // Mixed types never match, so a stored string "5" is replaced when the integer 5 is written, and
  // LireEntier can then read it.
  return a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString && a.toString() == b.toString();
}

bool Poser(const std::string& racine, const std::string& cle, const std::string& nom, const QVariant& v) {
  QSettings s(Racine(racine, cle), QSettings::NativeFormat);
  const QString n = QString::fromStdString(nom);
  // A value the store holds already costs no write.
  if (s.contains(n) && MemeValeur(s.value(n), v)) return true;
  s.setValue(n, v);
  // setValue() returns nothing, so the outcome is taken from the status, once the write has been
  // pushed out.
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace

bool MagasinRegistre::CleExiste(const std::string& cle) {
  // childGroups() lists direct children only, so the path is cut at its last backslash: for
  // "A\B\C", "C" is looked for under "A\B". Registry key names ignore case, hence the comparison.
  const auto sep = cle.find_last_of('\\');
  const std::string parent = sep == std::string::npos ? std::string() : cle.substr(0, sep);
  const QString enfant = QString::fromStdString(sep == std::string::npos ? cle : cle.substr(sep + 1));
  QSettings s(Racine(racine_, parent), QSettings::NativeFormat);
  return s.childGroups().contains(enfant, Qt::CaseInsensitive);
}

bool MagasinRegistre::CreerCle(const std::string& cle) {
  // QSettings creates the key on first write; an empty group is made by syncing.
  QSettings s(Racine(racine_, cle), QSettings::NativeFormat);
  s.sync();
  return s.status() == QSettings::NoError && s.isWritable();
}

bool MagasinRegistre::ValeurExiste(const std::string& cle, const std::string& nom) {
  return Valeur(racine_, cle, nom).has_value();
}

std::optional<std::int32_t> MagasinRegistre::LireEntier(const std::string& cle, const std::string& nom) {
  auto v = Valeur(racine_, cle, nom);
  if (!v) return std::nullopt;
  // A DWORD comes back as an integer; a string value is the wrong type.
  const int type = v->typeId();
  if (type != QMetaType::Int && type != QMetaType::UInt) return std::nullopt;
  // The cast restores the sign: 4294967295 comes back as -1.
  return static_cast<std::int32_t>(v->toUInt());
}

std::optional<bool> MagasinRegistre::LireBooleen(const std::string& cle, const std::string& nom) {
  auto n = LireEntier(cle, nom);
  // Absent or of the wrong type stays distinct from false; any non-zero integer counts as true.
  if (!n) return std::nullopt;
  return *n != 0;
}

std::optional<std::string> MagasinRegistre::LireChaine(const std::string& cle, const std::string& nom) {
  auto v = Valeur(racine_, cle, nom);
  // toString() would also turn a number into text, so the type is checked first.
  if (!v || v->typeId() != QMetaType::QString) return std::nullopt;
  return v->toString().toStdString();
}

bool MagasinRegistre::EcrireEntier(const std::string& cle, const std::string& nom, std::int32_t valeur) {
  return Poser(racine_, cle, nom, QVariant(static_cast<int>(valeur)));
}

bool MagasinRegistre::EcrireBooleen(const std::string& cle, const std::string& nom, bool valeur) {
  // Stored as an integer because LireEntier and MemeValeur recognise no bool variant.
  return Poser(racine_, cle, nom, QVariant(valeur ? 1 : 0));
}

bool MagasinRegistre::EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur) {
  return Poser(racine_, cle, nom, QVariant(QString::fromStdString(valeur)));
}

}  // namespace quadrillo
