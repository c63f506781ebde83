// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/live_pictures.h"
#include "core/picture_id.h"

#include <QFrame>
#include <QImage>
#include <QSize>

#include <functional>
#include <optional>

class QPainter;

// Every picture is drawn from code so it stays sharp at any scale; its
// natural size in pixels at 96 dpi.
QSize pictureSize(PictureId id);

// A short ASCII name for a picture: "emblem", "tubes", ...
const char* pictureName(PictureId id);

// What a screen reader says of a picture: a short name, and what a sighted
// user reads off it.
QString pictureAccessibleName(PictureId id);
QString pictureDescription(PictureId id);

// Paints the picture into the rectangle (0, 0, pictureSize(id)) of the
// painter's current coordinate system.
void paintPicture(PictureId id, QPainter& painter);

// The pictures of the first screen are drawn at build time at their natural
// size and compiled in (":/pictures/<name>.rgb32": QImage::Format_RGB32
// rows), so that start-up only copies them to the window: a window's
// backing store takes that format as it is, with no conversion pass. The
// image for a picture shown at that size on a screen of device pixel ratio
// 1, or a null image: then it is to be drawn.
QImage prerenderedPicture(PictureId id, QSize size, qreal devicePixelRatio);

// The layout of a compiled-in picture's rows.
constexpr int prerenderedStride(int width)
{
    return width * 4;
}

// Shows one picture, scaled to its contents rectangle; it is drawn only when
// painted, so a picture never shown costs nothing.
class PictureView : public QFrame {
public:
    PictureView(PictureId id, QWidget* parent);

    PictureId id() const { return id_; }

    // A curve picture draws a chosen tube from what the source gives; with
    // no source, or nothing given, it draws the example.
    using LiveSource = std::function<std::optional<LiveInput>()>;
    void setLiveSource(LiveSource source);
    std::optional<LiveInput> liveInput() const;
    // Keeps the live chart's axes as they are until released.
    void holdAxes(const HeldAxes& axes);
    void releaseAxes();
    // What the source gives may have changed: repaint, and describe it anew.
    void refresh();
    // From the widget's pixels to the picture's natural ones, and back.
    QPointF toPicture(QPointF widgetPosition) const;
    QPointF fromPicture(QPointF picturePosition) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new language: the words drawn and the description follow.
    void changeEvent(QEvent* event) override;
    // A picture shows no focus, so gaining or losing it draws nothing new:
    // no repaint (the menu's emblem takes milliseconds to draw).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PictureId id_;
    LiveSource source_;
    std::optional<HeldAxes> held_;
    // The axes of the last drawing, which the next keeps where it can.
    std::optional<HeldAxes> shown_;
};
