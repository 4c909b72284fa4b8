/*
 * Paints the background pictures and icons in memory with QPainter and returns them as images;
 * saving is left to the caller. The backgrounds use fixed logical coordinates, and the painter's
 * scale turns these into pixels, so the helpers never see the scale. Each helper paints over what
 * the earlier ones left, which makes their order matter, and each sets the pens, brushes and fonts
 * it needs. The icons take their measures as fractions of the requested size instead, on a tile
 * both share.
 */
#include "generator/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <optional>

namespace assets {
namespace {

// The size is in pixels rather than points, so the text keeps its place in the layout whatever the
// screen's DPI. The painter's scale still applies: 13 becomes 26 device pixels at scale 2.
QFont TextFont(int pixelSize, bool bold = false) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void DrawArrow(QPainter& painter) {
    QPainterPath arrow;
    arrow.moveTo(64, 0);
    arrow.lineTo(90, 0);
    arrow.lineTo(90, 15);
    arrow.lineTo(111, 15);
    arrow.lineTo(77, 35);
    arrow.lineTo(43, 15);
    arrow.lineTo(64, 15);
    arrow.closeSubpath();
    // The gradient runs over the arrow's own height, y 0 to 35; moving the arrow means moving
    // these ends too.
    QLinearGradient fill(0, 0, 0, 35);
    fill.setColorAt(0, QColor(120, 230, 90));
    fill.setColorAt(1, QColor(40, 150, 30));
    painter.setPen(QPen(QColor(20, 90, 15), 1));
    painter.setBrush(fill);
    painter.drawPath(arrow);
}

void DrawProfilePanel(QPainter& painter) {
    QLinearGradient body(0, 134, 0, 300);
    body.setColorAt(0, QColor(44, 47, 52));
    body.setColorAt(1, QColor(26, 28, 31));
    painter.setPen(QPen(QColor(85, 90, 96), 1));
    painter.setBrush(body);
    // The half-pixel offsets centre the 1 px pen on a pixel row or column, so at scale 1 straight
    // edges come out sharp instead of smeared over two by antialiasing.
    painter.drawRoundedRect(QRectF(22.5, 134.5, 355, 166), 10, 10);

    QLinearGradient title(0, 160, 0, 188);
    title.setColorAt(0, QColor(92, 178, 62));
    title.setColorAt(1, QColor(38, 110, 30));
    painter.setPen(QPen(QColor(25, 80, 20), 1));
    painter.setBrush(title);
    painter.drawRoundedRect(QRectF(30.5, 160.5, 339, 28), 4, 4);
    painter.setFont(TextFont(15, true));
    painter.setPen(Qt::white);
    painter.drawText(QRect(30, 160, 340, 28), Qt::AlignCenter, "Профиль");

    painter.setFont(TextFont(13));
    painter.setPen(QColor(205, 208, 212));
    painter.drawText(QRect(30, 192, 340, 26), Qt::AlignCenter, "Имя");

    // The name bar stays empty: the preview draws the nickname into it.
    painter.setPen(QPen(QColor(72, 76, 82), 1));
    painter.setBrush(QColor(10, 11, 12));
    // With half the pen's width on each side, 44.5 + 317 reaches x 362 and 222.5 + 22 reaches y
    // 245, the bounds pictures.h states for the bar. Keep the two in step.
    painter.drawRect(QRectF(44.5, 222.5, 317, 22));

    painter.setPen(QColor(205, 208, 212));
    painter.drawText(QRect(48, 256, 70, 22), Qt::AlignLeft | Qt::AlignVCenter, "Сигнал");
    // The knob's y of 267 is the middle of the caption's box, 256 + 22 / 2, so knob and text line
    // up.
    QRadialGradient knob(QPointF(121, 267), 7);
    knob.setColorAt(0, QColor(230, 230, 230));
    knob.setColorAt(1, QColor(120, 124, 130));
    painter.setPen(QPen(QColor(60, 62, 66), 1));
    painter.setBrush(knob);
    painter.drawEllipse(QPointF(121, 267), 7, 7);
    painter.setPen(QColor(110, 215, 80));
    painter.drawText(QRect(134, 256, 230, 22), Qt::AlignLeft | Qt::AlignVCenter, "(звук по умолчанию)");
}

void DrawOutdoorScene(QPainter& painter) {
    QLinearGradient sky(0, 82, 0, 300);
    sky.setColorAt(0, QColor(120, 190, 255));
    sky.setColorAt(1, QColor(214, 236, 255));
    // Starting at row 82 leaves the caller's flat fill visible above the sky.
    painter.fillRect(QRect(0, 82, 225, 218), sky);

    // This pen also holds for the hills below; with an outline they would show a line along the
    // picture's edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    for (const QRectF& cloud :
         {QRectF(10, 90, 70, 22), QRectF(40, 84, 50, 20), QRectF(140, 110, 80, 24), QRectF(160, 102, 46, 18)})
        painter.drawEllipse(cloud);

    QPainterPath hills;
    hills.moveTo(0, 300);
    hills.lineTo(0, 262);
    hills.cubicTo(50, 240, 90, 250, 130, 262);
    hills.cubicTo(170, 272, 200, 250, 225, 256);
    hills.lineTo(225, 300);
    hills.closeSubpath();
    QLinearGradient grass(0, 240, 0, 300);
    grass.setColorAt(0, QColor(150, 214, 200));
    grass.setColorAt(1, QColor(104, 182, 190));
    painter.setBrush(grass);
    painter.drawPath(hills);
}

void DrawCard(QPainter& painter) {
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1));
    // At alpha 120 of 255 the scene still shows through the card, so the card must be painted
    // after it.
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(QRectF(6.5, 95.5, 212, 165), 6, 6);
}

// The card's lines; the picker's page sets its own text at the same places (web/pages/picker.css).
void DrawCardLines(QPainter& painter, CardLanguage language) {
    // Both lists keep the same codes in the same order, because a line's index alone decides its
    // row on the card.
    const QStringList russian = {"$i: курсив",
                                 "$L: ссылка",
                                 "$s: полупрозрачный",
                                 "$w: растянутый",
                                 "$n: узкий",
                                 "$m: обычный",
                                 "$g: стандартный цвет",
                                 "$o: полужирный",
                                 "$z: сбросить все",
                                 "$t: все буквы большие",
                                 "$$: написать знак доллара"};
    const QStringList english = {"$i: italic",
                                 "$L: link",
                                 "$s: semi-transparent",
                                 "$w: stretched",
                                 "$n: narrow",
                                 "$m: normal",
                                 "$g: default colour",
                                 "$o: semi-bold",
                                 "$z: reset all",
                                 "$t: all letters capital",
                                 "$$: write a dollar sign"};
    const QStringList& lines = language == CardLanguage::English ? english : russian;
    painter.setFont(TextFont(11));
    painter.setPen(Qt::black);
    constexpr int FirstTop = 102;
    constexpr int LinePitch = 14;
    // Line k starts at 102 + 14k: the eleventh, k = 10, takes y 242 to 255 and stays above the
    // card's lower edge at 260.5. A twelfth would reach 269 and run out of it.
    for (int k = 0; k < lines.size(); ++k)
        painter.drawText(QRect(14, FirstTop + LinePitch * k, 205, LinePitch - 1),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[k]);
}

// The picker's picture, its card's lines in the language given, or blank without one.
QImage DrawPickerPicture(int scale, std::optional<CardLanguage> language) {
    QImage image(225 * scale, 300 * scale, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the whole image is filled first; this colour is
    // what remains in the top 82 rows.
    image.fill(QColor(88, 168, 255));
    QPainter painter(&image);
    // From here on coordinates are logical: at scale 2 the image is 450 x 600 pixels, yet the
    // helpers still draw within 225 x 300.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawOutdoorScene(painter);
    DrawCard(painter);
    if (language)
        DrawCardLines(painter, *language);
    return image;
}

} // namespace

QImage DrawDesignerBackground(int scale) {
    QImage image(400 * scale, 400 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawArrow(painter);
    DrawProfilePanel(painter);
    return image;
}

QImage DrawPickerBackground(int scale, CardLanguage language) {
    return DrawPickerPicture(scale, language);
}

QImage DrawBlankPickerBackground(int scale) {
    return DrawPickerPicture(scale, std::nullopt);
}

namespace {

// An icon of the given size: the white rounded square both icons stand on, then what draw adds to it,
// given the painter and the size.
template <typename Draw> QImage DrawOnIconTile(int size, Draw draw) {
    // The alpha channel keeps the corners outside the rounded square transparent, which the RGB32
    // format of the backgrounds could not.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Floating point keeps the fractions below from being cut: at size 16 the outline is 0.5 wide,
    // where integer division would give 0.
    const qreal s = size;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(170, 170, 170), s / 32));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s / 5, s / 5);
    // The tile's grey pen and white brush are still set here, so draw must choose its own before
    // painting.
    draw(painter, s);
    return image;
}

} // namespace

QImage DrawIcon(int size) {
    return DrawOnIconTile(size, [](QPainter& painter, qreal s) {
        const QPointF centre(s / 2, s / 2);
        struct Arc {
            qreal radius;
            int startDegrees;
            QColor color;
        };
        // Radii and pen width are matched: with a pen of 0.1 s the outer arc covers 0.31 to 0.41
        // of s and the next 0.20 to 0.30, so a thicker pen would make them touch.
        const Arc arcs[] = {{s * 0.36, 30, QColor(30, 80, 220)},
                            {s * 0.25, 120, QColor(80, 180, 255)},
                            {s * 0.13, 210, QColor(250, 195, 20)}};
        for (const Arc& arc : arcs) {
            painter.setPen(QPen(arc.color, s * 0.1, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            const QRectF box(centre.x() - arc.radius, centre.y() - arc.radius, 2 * arc.radius,
                             2 * arc.radius);
            // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The
            // arc starting at 30 ends at 300, and as the starts lie 90 degrees apart, each gap is
            // turned a quarter from the last.
            painter.drawArc(box, arc.startDegrees * 16, 270 * 16); // open by a quarter turn
        }
    });
}

QImage DrawPickerIcon(int size) {
    return DrawOnIconTile(size, [](QPainter& painter, qreal s) {
        // A colour wheel of six hues around a white hub.
        const QRectF wheel(s * 0.16, s * 0.16, s * 0.68, s * 0.68);
        painter.setPen(Qt::NoPen);
        for (int k = 0; k < 6; ++k) {
            painter.setBrush(QColor::fromHsv(k * 60, 220, 245));
            // The first sector starts at twelve o'clock and six of 60 degrees close the circle;
            // the last starts at 390, which is the same as 30, and ends at 90 where the first
            // began.
            painter.drawPie(wheel, (90 + k * 60) * 16, 60 * 16);
        }
        // The hub goes on last to cover the point where the sectors meet.
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(s / 2, s / 2), s * 0.13, s * 0.13);
    });
}

} // namespace assets
