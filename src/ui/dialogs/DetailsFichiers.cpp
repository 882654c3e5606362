// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DetailsFichiers.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

namespace quadrillo {

namespace {
constexpr int ColonneTaille = 1;
constexpr int ColonneDate = 3;
}  // namespace

QVariant DetailsFichiers::data(const QModelIndex& index, int role) const {
  const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !fichiers || (index.column() != ColonneTaille && index.column() != ColonneDate))
    return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  if (index.column() == ColonneDate) return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
  // A folder's size stays as the model shows it (blank).
  if (fichiers->isDir(source)) return QIdentityProxyModel::data(index, role);
  return QLocale().formattedDataSize(fichiers->size(source));
}

void DetailsEnFrancais(QFileDialog& dialogue) {
  dialogue.setProxyModel(new DetailsFichiers(&dialogue));
  // The French texts are longer than the widths Qt gives the columns ("286
  // octets", "document texte brut", "Dernière modification"), which cut them
  // on a small screen: each column takes what it shows, the last the rest.
  if (auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView")))
    vue->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Qt's size leaves the date column past the edge: as wide as the details
  // need, within the screen (its frame and a margin kept).
  const QWidget* fenetre = dialogue.parentWidget() ? dialogue.parentWidget()->window() : nullptr;
  const QScreen* ecran = fenetre ? fenetre->screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  const QSize place = ecran->availableGeometry().size() - QSize(40, 80);
  dialogue.resize(dialogue.size().expandedTo(QSize(880, 520)).boundedTo(place));
}

}  // namespace quadrillo
