// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/toolbar_pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/toolbar_picture_kit.h"

namespace cyc {
namespace {
using namespace toolbar_kit;

// The frame spans x 3.5 to 13.5 and y 2.5 to 21.5. The door shares the frame's top-left corner and
// ends lower and wider on its free side, which makes it look open.
void PaintExit(QPainter& p) {
    // Door frame with the light of the outside beyond it.
    const QRectF frame(3.5, 2.5, 10, 19);
    p.setPen(Stroke(kInk));
    p.setBrush(Vertical(frame.top(), frame.bottom(), QColor(255, 250, 205), QColor(250, 220, 120)));
    p.drawRect(frame);
    // The door swung open towards us on its left hinge.
    QPainterPath door;
    door.moveTo(3.5, 2.5);
    door.lineTo(9.5, 4.5);
    door.lineTo(9.5, 22.5);
    door.lineTo(3.5, 21.5);
    door.closeSubpath();
    p.setBrush(Vertical(2.5, 22.5, QColor(190, 90, 60), kMaroon));
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 90));
    p.drawEllipse(QPointF(8.2, 13), 0.9, 0.9);
    // Leaving to the right.
    QPainterPath arrow = LeftArrow(0, 12.5, 11, 5.5, 5.5, 2);
    p.save();
    // The mirror maps x to 22 - x. The arrow then runs from 11 to a tip at 22 and points right,
    // away from the door.
    p.translate(22, 0);
    p.scale(-1, 1);
    PaintArrow(p, arrow, QColor(90, 200, 90), kGreen);
    p.restore();
}

void PaintNew(QPainter& p) {
    QPainterPath page;
    page.moveTo(5.5, 2.5);
    page.lineTo(14.5, 2.5);
    page.lineTo(19.5, 7.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5.5, 21.5);
    page.closeSubpath();
    p.setPen(Stroke(kInk));
    p.setBrush(Vertical(2.5, 21.5, kPaper, QColor(236, 236, 236)));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(14.5, 2.5);
    fold.lineTo(14.5, 7.5);
    fold.lineTo(19.5, 7.5);
    fold.closeSubpath();
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(fold);
    // A small spark: the page is brand new.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 180, 0));
    QPainterPath spark;
    const QPointF c(19.5, 16.5);
    // Eight points alternate between radius 4 and 1.3 at 45° steps, starting straight up. This
    // gives a four-pointed star centred on (19.5, 16.5).
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4 - std::numbers::pi / 2;
        const double r = i % 2 == 0 ? 4.0 : 1.3;
        const QPointF q(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0) {
            spark.moveTo(q);
        } else {
            spark.lineTo(q);
        }
    }
    spark.closeSubpath();
    p.setPen(Stroke(QColor(150, 100, 0), 0.6, Qt::RoundJoin));
    p.drawPath(spark);
}

void PaintPrint(QPainter& p) {
    // Sheet going in at the back.
    p.setPen(Stroke(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 2.5, 12, 7));
    // Printer body.
    p.setBrush(Vertical(8.5, 17.5, QColor(236, 236, 236), QColor(150, 150, 150)));
    p.drawRoundedRect(QRectF(2.5, 8.5, 20, 9), 1.5, 1.5);
    // The paper slot is a whole-unit fill, so it is a sharp one-pixel line at 1x.
    p.fillRect(QRectF(5, 13, 15, 1), kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 40));
    p.drawEllipse(QPointF(19.5, 11), 1.0, 1.0);
    // The printed chart coming out at the front.
    p.setPen(Stroke(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 13.5, 12, 8));
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundStroke(kMaroon, 1.1));
    // One full wave period of 9 units fills x 8 to 17. It is centred on y 17.5, inside the sheet
    // at 13.5 to 21.5.
    p.drawPath(Wave(8, 17, 17.5, 2.2, 9));
}

void PaintMonthStep(QPainter& p, bool forward) {
    p.save();
    if (forward) {
        // For "forward", the whole picture is mirrored by x → 25 - x. The calendar at 8.5 to 22.5
        // moves to 2.5 to 16.5, and the arrow's tip at 1.5 moves to 23.5.
        p.translate(kGrid, 0);
        p.scale(-1, 1);
    }
    // The fields are left, top, right, bottom, headerBottom, columns, rows, marked column, marked
    // row and mark colour. Forward marks column 2, which the mirror moves to the left, so both
    // pictures show the mark in the left column on screen.
    PaintCalendar(p, {8.5, 6.5, 22.5, 21.5, 10, 3, 3, forward ? 2 : 0, 1, QColor(120, 200, 120)});
    PaintArrow(p, LeftArrow(1.5, 14.5, 12, 6, 6, 2.5), kBlueLight, kBlue);
    p.restore();
}

void PaintCalendarIcon(QPainter& p) {
    // The body is 19 units wide, so with 5 columns cellW is 3. The 4 spare units put 2 before the
    // first column.
    PaintCalendar(p, {2.5, 5.5, 22.5, 21.5, 10, 5, 3, 3, 1, QColor(120, 200, 120)});
}

void PaintEnterDate(QPainter& p) {
    PaintCalendar(p, {2.5, 6.5, 17.5, 21.5, 10, 3, 3, 1, 1, QColor(120, 200, 120)});
    // A pencil writing into the marked day.
    p.save();
    // The pencil is drawn in rotated coordinates with its tip at the origin, placed on (10.5,
    // 15.5). After the -45° turn, its +x axis runs up and to the right.
    p.translate(10.5, 15.5);
    p.rotate(-45);
    // Along x, the wooden cone runs from 0 to 4, the yellow body from 4 to 14 and the eraser from
    // 14 to 16.5. The lead covers the cone's first 1.5 units. All are 2 × half thick.
    const double half = 2.2;
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(4, -half);
    wood.lineTo(4, half);
    wood.closeSubpath();
    p.setPen(Stroke(kInk, 0.9, Qt::RoundJoin));
    p.setBrush(QColor(245, 210, 160));
    p.drawPath(wood);
    p.setBrush(Vertical(-half, half, QColor(255, 220, 60), QColor(220, 150, 0)));
    p.drawRect(QRectF(4, -half, 10, 2 * half));
    p.setBrush(QColor(230, 130, 150));
    p.drawRect(QRectF(14, -half, 2.5, 2 * half));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(1.5, -0.85);
    lead.lineTo(1.5, 0.85);
    lead.closeSubpath();
    p.drawPath(lead);
    p.restore();
}

void PaintAbout(QPainter& p) {
    const QPointF centre(12.5, 12.5);
    // The gradient's centre is up and to the left of the disc's centre, so the disc looks lit from
    // the top left.
    QRadialGradient shine(QPointF(10, 9), 11);
    shine.setColorAt(0, kBlueLight);
    shine.setColorAt(1, QColor(0, 0, 190));
    p.setPen(Stroke(QColor(0, 0, 90), 1.0));
    p.setBrush(shine);
    p.drawEllipse(centre, 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(12.5, 7.5), 1.8, 1.8);
    // The outline traces the stem of an "i" with a small flag at its top left and a wider foot.
    QPainterPath stem;
    stem.moveTo(10, 10.5);
    stem.lineTo(14, 10.5);
    stem.lineTo(14, 17);
    stem.lineTo(15, 17);
    stem.lineTo(15, 18.5);
    stem.lineTo(10, 18.5);
    stem.lineTo(10, 17);
    stem.lineTo(11, 17);
    stem.lineTo(11, 12);
    stem.lineTo(10, 12);
    stem.closeSubpath();
    p.drawPath(stem);
}

// The shoulders are a rectangle whose top corners are rounded with a radius of 0.38 of the body
// width. Each arc sweeps 90° clockwise. The head is drawn after the body, so it overlaps the
// shoulders, and each shape gets its own gradient.
void PaintPerson(QPainter& p, QPointF head, double headRadius, const QRectF& body,
                 const QColor& light, const QColor& dark, const QColor& outline) {
    const double r = body.width() * 0.38;
    QPainterPath shoulders;
    shoulders.moveTo(body.left(), body.bottom());
    shoulders.lineTo(body.left(), body.top() + r);
    shoulders.arcTo(QRectF(body.left(), body.top(), 2 * r, 2 * r), 180, -90);
    shoulders.lineTo(body.right() - r, body.top());
    shoulders.arcTo(QRectF(body.right() - 2 * r, body.top(), 2 * r, 2 * r), 90, -90);
    shoulders.lineTo(body.right(), body.bottom());
    shoulders.closeSubpath();
    p.setPen(Stroke(outline, 1.0, Qt::RoundJoin));
    p.setBrush(Vertical(body.top(), body.bottom(), light, dark));
    p.drawPath(shoulders);
    p.setBrush(Vertical(head.y() - headRadius, head.y() + headRadius, light, dark));
    p.drawEllipse(head, headRadius, headRadius);
}

// The plain figures are a flat grey; the pressed-in ones are in colour and shifted by a
// pixel like a pushed button's caption.
void PaintOnePerson(QPainter& p, bool selected) {
    if (selected) {
        // This shift is not saved here. It remains until PaintToolbarPicture restores the painter.
        p.translate(1, 1);
        PaintPerson(p, {12.5, 7.5}, 4.0, {5.5, 13.5, 14, 8.5}, kBlueLight, kBlue, QColor(0, 0, 90));
    } else {
        PaintPerson(p, {12.5, 7.5}, 4.0, {5.5, 13.5, 14, 8.5}, QColor(176, 176, 176),
                    QColor(140, 140, 140), QColor(96, 96, 96));
    }
}

void PaintTwoPersons(QPainter& p, bool selected) {
    if (selected) {
        p.translate(1, 1);
        // The rear figure is drawn first, so the front figure covers it where they overlap.
        PaintPerson(p, {15.5, 6}, 3.5, {9.5, 11, 12, 10}, kMaroonLight, kMaroon, QColor(70, 0, 0));
        PaintPerson(p, {8.5, 10}, 3.5, {2.5, 15, 12, 6.5}, kBlueLight, kBlue, QColor(0, 0, 90));
    } else {
        PaintPerson(p, {15.5, 6}, 3.5, {9.5, 11, 12, 10}, QColor(160, 160, 160),
                    QColor(128, 128, 128), QColor(96, 96, 96));
        PaintPerson(p, {8.5, 10}, 3.5, {2.5, 15, 12, 6.5}, QColor(186, 186, 186),
                    QColor(150, 150, 150), QColor(96, 96, 96));
    }
}

void PaintFindSimilar(QPainter& p) {
    // A curve under the glass: the search looks for days where the rhythms repeat.
    // Crossing zero under the centre of the glass, so the lens shows a whole swing.
    const QPainterPath wave = Wave(1.5, 23, 10, 3.5, 10.5, -2 * std::numbers::pi * 8 / 10.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundStroke(kGreen, 1.5));
    p.drawPath(wave);

    const QPointF lens(9.5, 9.5);
    const double radius = 5.75;
    // Handle first, so the rim covers its end.
    p.setPen(RoundStroke(kInk, 4.0));
    p.drawLine(QPointF(14, 14), QPointF(20.5, 20.5));
    p.setPen(RoundStroke(QColor(190, 120, 60), 2.0));
    p.drawLine(QPointF(15.5, 15.5), QPointF(20.2, 20.2));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 242, 255));
    p.drawEllipse(lens, radius, radius);
    p.save();
    QPainterPath glass;
    glass.addEllipse(lens, radius, radius);
    p.setClipPath(glass);
    p.translate(lens);
    // Scaling by 1.35 around the lens centre keeps that point fixed and enlarges the wave around
    // it. The clip confines the enlarged copy to the glass, and the restore removes both the clip
    // and the scale.
    p.scale(1.35, 1.35);
    p.translate(-lens);
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundStroke(kGreen, 1.3));
    p.drawPath(wave);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(kInk, 1.5));
    p.drawEllipse(lens, radius, radius);
    p.setPen(RoundStroke(QColor(255, 255, 255, 220), 1.0));
    // drawArc takes angles in sixteenths of a degree, so this glint runs from 100° to 160°, on the
    // upper left of the rim.
    p.drawArc(QRectF(lens.x() - 3.8, lens.y() - 3.8, 7.6, 7.6), 100 * 16, 60 * 16);
}

void PaintDataBase(QPainter& p) {
    // An index-card box of birth dates; the card tabs carry the curve colours.
    const QColor tabs[] = {kBlue, kGreen, kPurple};
    const double tabLefts[] = {14.5, 9.5, 4.5};
    // Each card lies 3 units lower than the one before and is drawn after it, so it covers the
    // card behind. The box drawn next covers all their lower parts.
    for (int i = 0; i < 3; ++i) {
        const double top = 3.5 + 3 * i;
        p.setPen(Stroke(kInk));
        p.setBrush(tabs[i]);
        p.drawRect(QRectF(tabLefts[i] + 1, top - 2, 5, 2));
        p.setBrush(Vertical(top, top + 9, kPaper, QColor(228, 228, 228)));
        p.drawRect(QRectF(4.5, top, 16, 9));
    }
    // The box, its front leaning slightly back.
    QPainterPath box;
    box.moveTo(2.5, 12.5);
    box.lineTo(22.5, 12.5);
    box.lineTo(21.5, 21.5);
    box.lineTo(3.5, 21.5);
    box.closeSubpath();
    p.setPen(Stroke(kInk));
    p.setBrush(Vertical(12.5, 21.5, QColor(200, 90, 70), kMaroon));
    p.drawPath(box);
    p.setBrush(QColor(250, 240, 215));
    p.drawRect(QRectF(9.5, 15.5, 6, 3));
}

void PaintInterpretations(QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2.5, 3.5, 20, 14), 4, 4);
    QPainterPath tail;
    tail.moveTo(6.5, 16);
    tail.lineTo(5, 22.5);
    tail.lineTo(12.5, 16);
    tail.closeSubpath();
    // Merging the bubble and its tail into one simplified outline lets the stroke follow their
    // joint edge without a line across the join.
    bubble = bubble.united(tail).simplified();
    p.setPen(Stroke(kInk, 1.0, Qt::RoundJoin));
    p.setBrush(Vertical(3.5, 17.5, kPaper, QColor(236, 230, 244)));
    p.drawPath(bubble);
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundStroke(kPurple, 1.5));
    p.drawPath(Wave(5.5, 19.5, 10.5, 3.5, 9.5));
}

}  // namespace

void PaintToolbarPicture(QPainter& painter, const QRectF& rect, int iconIndex) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / kGrid, rect.height() / kGrid);
    // Only pictures 6 and 7, the coloured person figures, sit on a pressed-in tile.
    const bool sunken = iconIndex == 6 || iconIndex == 7;
    PaintTile(painter, sunken);
    // Rims and arrow tips may not spill onto the bevel.
    painter.setClipRect(sunken ? QRectF(2, 2, 22, 22) : QRectF(1, 1, 22, 22), Qt::IntersectClip);
    switch (iconIndex) {
        case 0:
            PaintExit(painter);
            break;
        case 1:
            PaintNew(painter);
            break;
        case 2:
            PaintPrint(painter);
            break;
        case 3:
            PaintMonthStep(painter, false);
            break;
        case 4:
            PaintMonthStep(painter, true);
            break;
        case 5:
            PaintCalendarIcon(painter);
            break;
        case 6:
            PaintOnePerson(painter, true);
            break;
        case 7:
            PaintTwoPersons(painter, true);
            break;
        case 8:
            PaintEnterDate(painter);
            break;
        case 9:
            PaintAbout(painter);
            break;
        case 10:
            PaintOnePerson(painter, false);
            break;
        case 11:
            PaintTwoPersons(painter, false);
            break;
        case 12:
            PaintFindSimilar(painter);
            break;
        case 13:
            PaintDataBase(painter);
            break;
        case 14:
            PaintInterpretations(painter);
            break;
        // An unknown index leaves only the empty tile.
        default:
            break;
    }
    painter.restore();
}

namespace {

QImage RenderImage(int iconIndex, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent. The tile then covers the whole area, and the antialiased edges
    // blend against that transparency.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintToolbarPicture(painter, QRectF(0, 0, pixels.width(), pixels.height()), iconIndex);
    return image;
}

// Faded grey, as a disabled button shows its caption.
QImage Disabled(const QImage& source) {
    // The image is converted to straight ARGB32 so that qGray reads the real colour and qRgba
    // writes unpremultiplied values.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grey ranges from 110 to 210: black becomes 110 and white becomes 210. Alpha is kept
            // unchanged.
            const int grey = 110 + qGray(line[x]) * 100 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return image;
}

class ToolbarIconEngine final : public QIconEngine {
  public:
    explicit ToolbarIconEngine(int iconIndex) : iconIndex_(iconIndex) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // A disabled icon goes through pixmap() for the greying. It is rendered at device pixels
        // using the painter device's ratio, or 1 when there is no device.
        if (mode == QIcon::Disabled) {
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
        } else {
            PaintToolbarPicture(*painter, rect, iconIndex_);
        }
    }

    // QIcon asks for device pixels here on high-density screens and sets the ratio itself,
    // so the picture is simply rendered at the size asked.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // An empty size yields a null pixmap instead of an empty image.
        if (size.isEmpty()) return {};
        QImage image = RenderImage(iconIndex_, size);
        if (mode == QIcon::Disabled) image = Disabled(image);
        return QPixmap::fromImage(image);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // The sizes are 1x and 2x of the 25 × 25 design.
        return {QSize(25, 25), QSize(50, 50)};
    }

    QString key() const override { return QStringLiteral("cyclarium.toolbar"); }
    // The copy needs only the index, because every picture is drawn from it.
    QIconEngine* clone() const override { return new ToolbarIconEngine(iconIndex_); }

  private:
    int iconIndex_;
};

}  // namespace

QPixmap ToolbarPixmap(int iconIndex, int logicalSize, qreal devicePixelRatio) {
    if (logicalSize < 1) return {};
    // The negated test also replaces NaN, which fails every comparison.
    if (!(devicePixelRatio > 0)) devicePixelRatio = 1.0;
    // For example, 25 logical pixels at a ratio of 1.5 give lround(37.5) = 38 pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(logicalSize * devicePixelRatio)));
    QPixmap pixmap = QPixmap::fromImage(RenderImage(iconIndex, QSize(pixels, pixels)));
    // The ratio makes the pixmap lay out at about its logical size while holding device pixels.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ToolbarQIcon(int iconIndex) {
    // QIcon takes ownership of the engine passed to it.
    return QIcon(new ToolbarIconEngine(iconIndex));
}

}  // namespace cyc
