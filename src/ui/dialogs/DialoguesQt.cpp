// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialoguesQt.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <memory>

#include "dialogs/DetailsFichiers.h"

namespace quadrillo {

void DialoguesQt::Message(const QString& texte) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quadrillo"), texte, QMessageBox::Ok, parent_);
  box.exec();
}

namespace {

// Each button answers Alt with a letter of its own: the first of its
// letters that no button before it took ("&Oui", "&Non", "&Annuler").
QStringList AvecLettres(const QStringList& legendes) {
  QStringList r;
  QString prises;
  for (const QString& l : legendes) {
    qsizetype ou = -1;
    for (qsizetype i = 0; i < l.size() && ou < 0 && !l.contains(QLatin1Char('&')); ++i)
      if (l[i].isLetter() && !prises.contains(l[i].toLower())) ou = i;
    if (ou < 0) {
      r << l;
      continue;
    }
    prises += l[ou].toLower();
    r << QString(l).insert(ou, QLatin1Char('&'));
  }
  return r;
}

}  // namespace

int DialoguesQt::Question(const QString& titre, const QString& texte, const QStringList& boutons) {
  return QuestionParDefaut(titre, texte, boutons, 0);
}

int DialoguesQt::QuestionParDefaut(const QString& titre, const QString& texte, const QStringList& boutons,
                                   int parDefaut, bool echapSansReponse) {
  QMessageBox box(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent_);
  QList<QAbstractButton*> ajoutes;
  const QStringList legendes = AvecLettres(boutons);
  for (int i = 0; i < legendes.size(); ++i) {
    // The last button of a question is its way out ("Annuler", or "Non" alone).
    const bool sortie = !echapSansReponse && i == legendes.size() - 1 && legendes.size() > 1;
    ajoutes << box.addButton(legendes[i], sortie ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
  }
  if (echapSansReponse) {
    // A box needs a way out for Escape and its close box: an unseen one.
    QPushButton* aucune = box.addButton(QMessageBox::Cancel);
    aucune->hide();
    box.setEscapeButton(aucune);
  }
  if (parDefaut >= 0 && parDefaut < ajoutes.size())
    box.setDefaultButton(qobject_cast<QPushButton*>(ajoutes[parDefaut]));
  box.exec();
  return static_cast<int>(ajoutes.indexOf(box.clickedButton()));
}

namespace {

QString Choisir(QWidget* parent, const QString& titre, const QString& dossier, const QString& filtre,
                QFileDialog::AcceptMode mode) {
  QFileDialog d(parent, titre, dossier, filtre);
  d.setAcceptMode(mode);
  if (mode == QFileDialog::AcceptOpen) d.setFileMode(QFileDialog::ExistingFile);
  d.setOption(QFileDialog::DontConfirmOverwrite);
  DetailsEnFrancais(d);
  if (d.exec() != QDialog::Accepted) return {};
  return d.selectedFiles().value(0);
}

}  // namespace

QString DialoguesQt::FichierAOuvrir(const QString& titre, const QString& dossier, const QString& filtre) {
  return Choisir(parent_, titre, dossier, filtre, QFileDialog::AcceptOpen);
}

QString DialoguesQt::FichierAEnregistrer(const QString& titre, const QString& dossier, const QString& filtre) {
  return Choisir(parent_, titre, dossier, filtre, QFileDialog::AcceptSave);
}

int DialoguesQt::Executer(QDialog& dialogue) { return dialogue.exec(); }

std::optional<QColor> DialoguesQt::ChoisirCouleur(const QColor& initiale) {
  QColor c = QColorDialog::getColor(initiale, parent_);
  if (!c.isValid()) return std::nullopt;
  return c;
}

bool DialoguesQt::ChoisirImprimante(QPrinter& imprimante) {
  QPrintDialog d(&imprimante, parent_);
  return d.exec() == QDialog::Accepted;
}

bool DialoguesQt::LancerEtAttendre(const QString& programme, const QStringList& arguments) {
  QProcess p;
  p.start(programme, arguments);
  if (!p.waitForStarted()) return false;
  p.waitForFinished(-1);
  return true;
}

void DialoguesQt::OuvrirAdresse(const QUrl& adresse, std::function<void()> siEchec) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // NOTE: Qt starts xdg-open detached and calls that a success, even when
  // xdg-open then finds nothing to open the page with (no browser, no
  // desktop). Run it ourselves to hear its answer. Closing the window stops
  // xdg-open only, never the browser it has started.
  const QString ouvreur = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!ouvreur.isEmpty()) {
    auto* processus = new QProcess(parent_);
    processus->setProcessChannelMode(QProcess::ForwardedChannels);
    auto depart = std::make_shared<QElapsedTimer>();
    depart->start();
    // A browser it waits for may end badly much later: only its first
    // seconds speak for the opening.
    auto echec = [depart, siEchec] {
      if (depart->elapsed() < 5000) siEchec();
    };
    QObject::connect(processus, &QProcess::finished, processus, [processus, echec](int code, QProcess::ExitStatus) {
      processus->deleteLater();
      if (code != 0) echec();
    });
    QObject::connect(processus, &QProcess::errorOccurred, processus, [processus, echec](QProcess::ProcessError e) {
      if (e != QProcess::FailedToStart) return;
      processus->deleteLater();
      echec();
    });
    processus->start(ouvreur, {adresse.isLocalFile() ? adresse.toLocalFile() : adresse.toString(QUrl::FullyEncoded)});
    processus->closeWriteChannel();
    return;
  }
#endif
  if (!QDesktopServices::openUrl(adresse)) siEchec();
}

}  // namespace quadrillo
