// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog's details in French whatever the system's locale.

#include <QIdentityProxyModel>

class QFileDialog;

namespace quadrillo {

// Over the file dialog's own model: the sizes ("286 octets") and the dates of
// change in the default locale (French, see ChargerTraductionsQt) rather than
// the system's, which Qt's model uses ("286 bytes", "20 Dec" under LANG=C).
// Every other cell is the model's own.
class DetailsFichiers : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

// Puts DetailsFichiers over the dialog's model, and opens the dialog wide
// enough for every column of the details to show whole; a native dialog
// keeps its own.
void DetailsEnFrancais(QFileDialog& dialogue);

}  // namespace quadrillo
