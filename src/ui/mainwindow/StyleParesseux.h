// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style as it is, but for the arrow of a menu bar too
// narrow for its menus: the bar makes it at its creation, and the style's
// picture for it sends Qt through every image format plug-in to read its
// header. The arrow is shown only when the bar overflows: it is decoded then.

#include <QProxyStyle>

namespace quadrillo {

class StyleParesseux : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap quoi, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace quadrillo
