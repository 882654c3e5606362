// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/Impression.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "disk/FichierSur.h"
#include "mainwindow/Services.h"
#include "printing/DessinImpression.h"

namespace quadrillo {

namespace {

const QString messAucuneImprimante = QStringLiteral("Aucune imprimante n'est disponible.");
const QString messImpressionImpossible = QStringLiteral("L'impression n'a pas pu commencer sur « %1 ».");
const QString messPageNonEnvoyee = QStringLiteral("L'impression a échoué : la page n'a pas été envoyée à « %1 ».");
const QString messPdfSansNom = QStringLiteral("Aucun nom de fichier n'a été donné pour le PDF.");
const QString messPdfImpossible = QStringLiteral("Le PDF n'a pas pu être produit.");
const QString messPdfNonEcrit = QStringLiteral("Le fichier « %1 » n'a pas pu être écrit :\n%2");

// The printer object is only read here, for the file name, document title and page layout; the
// drawing itself goes to a separate PDF writer.
std::optional<QString> ImprimerPdf(const QPrinter& imprimante, const GrilleImprimee& grille, const Reglages& r,
                                   ModeImpression mode) {
  const QString fichier = imprimante.outputFileName();
  if (fichier.isEmpty()) return messPdfSansNom;
  QBuffer tampon;
  tampon.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the painter, then the writer, before the buffer is read, so the
    // bytes taken below are the finished document.
    QPdfWriter pdf(&tampon);
    pdf.setResolution(ResolutionImpression);
    pdf.setCreator(QStringLiteral("Quadrillo"));
    pdf.setTitle(imprimante.docName());
    QPageLayout page = imprimante.pageLayout();
    // The minimum must drop to zero first, since a layout in its standard mode refuses margins
    // below it. With none left, pdf.width() spans the whole sheet: 210 mm / 25.4 * 600 gives about
    // 4960 pixels on A4.
    page.setMinimumMargins(QMarginsF());
    page.setMargins(QMarginsF());
    pdf.setPageLayout(page);
    QPainter p;
    if (!p.begin(&pdf)) return messPdfImpossible;
    DessinerPage(p, pdf.width(), grille, r, mode);
    if (!p.end()) return messPdfImpossible;
  }
  const QByteArray& octets = tampon.data();
  // The view borrows the buffer's bytes and carries their count, because a PDF may contain zero
  // bytes.
  const ErreurES e = EcrireFichierSur(VersChemin(fichier), std::string_view(octets.constData(), octets.size()));
  // Both values go in through one arg call, so a "%2" inside the file name is not taken for a
  // placeholder.
  if (e) return messPdfNonEcrit.arg(fichier, QString::fromStdString(e.texte));
  return std::nullopt;
}

}  // namespace

std::optional<QString> PreparerImprimante(QPrinter& imprimante) {
  if (!imprimante.isValid()) return messAucuneImprimante;
  imprimante.setFullPage(true);
  return std::nullopt;
}

std::optional<QString> ImprimerPage(QPrinter& imprimante, const GrilleImprimee& grille, const Reglages& r,
                                    ModeImpression mode) {
  if (imprimante.outputFormat() == QPrinter::PdfFormat) return ImprimerPdf(imprimante, grille, r, mode);
  if (!imprimante.isValid()) return messAucuneImprimante;
  // The dialog may have changed the printer: settle the page only now.
  imprimante.setFullPage(true);
  imprimante.setResolution(ResolutionImpression);
  QPainter p;
  if (!p.begin(&imprimante)) return messImpressionImpossible.arg(imprimante.printerName());
  DessinerPage(p, imprimante.width(), grille, r, mode);
  // Ending the page comes first, so the printer's state is read only after the job has been
  // closed.
  if (!p.end() || imprimante.printerState() == QPrinter::Error)
    return messPageNonEnvoyee.arg(imprimante.printerName());
  return std::nullopt;
}

}  // namespace quadrillo
