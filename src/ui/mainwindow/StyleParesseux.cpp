// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/StyleParesseux.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace quadrillo {

namespace {

// Asks the style for the picture at its first use; the widget it was for
// (its direction picks the arrow's way) is asked about then.
class MoteurDiffere : public QIconEngine {
 public:
  MoteurDiffere(const QProxyStyle* style, QStyle::StandardPixmap quoi, const QWidget* widget)
      : style_(style), quoi_(quoi), widget_(const_cast<QWidget*>(widget)) {}

  QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    // The size asked for is in device pixels already.
    return Vraie().pixmap(taille, 1.0, mode, state);
  }
  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Vraie().paint(p, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    return Vraie().actualSize(taille, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Vraie().availableSizes(mode, state);
  }
  // Not null before it is decoded, as the style's own is not.
  bool isNull() override { return vraie_ ? vraie_->isNull() : false; }
  QIconEngine* clone() const override { return new MoteurDiffere(*this); }
  QString key() const override { return QStringLiteral("MoteurDiffere"); }

 private:
  const QIcon& Vraie() {
    if (!vraie_) vraie_ = style_ ? style_->QProxyStyle::standardIcon(quoi_, nullptr, widget_.data()) : QIcon();
    return *vraie_;
  }

  QPointer<const QProxyStyle> style_;
  QStyle::StandardPixmap quoi_;
  QPointer<QWidget> widget_;
  std::optional<QIcon> vraie_;
};

}  // namespace

QIcon StyleParesseux::standardIcon(StandardPixmap quoi, const QStyleOption* option, const QWidget* widget) const {
  if (!option && (quoi == SP_ToolBarHorizontalExtensionButton || quoi == SP_ToolBarVerticalExtensionButton))
    return QIcon(new MoteurDiffere(this, quoi, widget));
  return QProxyStyle::standardIcon(quoi, option, widget);
}

}  // namespace quadrillo
