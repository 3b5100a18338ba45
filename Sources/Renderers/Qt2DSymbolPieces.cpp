#include "Qt2DSymbolPieces.h"

#include "Game/Boards/ChessBoard.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <algorithm>

namespace
{
// The size of the drawn pieces' images.
constexpr qreal imageSize = 45;
// The piece fills this much of its image, as the drawn ones do.
constexpr qreal pieceSize = 40;
// Outlines are taken at a size where their curves are smooth once flattened.
constexpr int glyphPixels = 400;

// Indexed by PieceType: the outline symbol; the solid one is six further.
constexpr char16_t outlineSymbols[] = {0, 0x2659, 0x2656, 0x2658, 0x2657, 0x2655, 0x2654};
constexpr char16_t solidOffset = 6;

QPainterPath glyphPath(char16_t symbol)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(glyphPixels);
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(symbol)));
    return path;
}

// The outer contours alone, filled: the body of the piece without its lines.
QPainterPath bodyOf(const QPainterPath& glyph)
{
    const QList<QPolygonF> contours = glyph.toSubpathPolygons();
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    for (const QPolygonF& contour : contours) {
        const QRectF bounds = contour.boundingRect();
        const bool isInner = std::any_of(contours.cbegin(), contours.cend(), [&](const QPolygonF& other) {
            return &other != &contour && other.boundingRect().contains(bounds) && other.boundingRect() != bounds;
        });
        if (!isInner)
            body.addPolygon(contour);
    }
    return body;
}

QByteArray pathData(const QPainterPath& path)
{
    QByteArray data;
    const auto number = [](qreal value) { return QByteArray::number(value, 'f', 2); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += " M" + number(element.x) + ' ' + number(element.y);
            break;
        case QPainterPath::LineToElement:
            data += " L" + number(element.x) + ' ' + number(element.y);
            break;
        case QPainterPath::CurveToElement:
            data += " C" + number(element.x) + ' ' + number(element.y);
            break;
        case QPainterPath::CurveToDataElement:
            data += ' ' + number(element.x) + ' ' + number(element.y);
            break;
        }
    }
    return data;
}

QByteArray svgPath(const QPainterPath& path, const char* fill, const char* stroke, qreal strokeWidth)
{
    const char* rule = path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
    return QByteArray("<path fill=\"") + fill + "\" fill-rule=\"" + rule + "\" stroke=\"" + stroke
         + "\" stroke-width=\"" + QByteArray::number(strokeWidth, 'f', 2) + "\" stroke-linejoin=\"round\" d=\""
         + pathData(path) + "\"/>";
}
}

QByteArray Qt2DSymbolPieces::getImage(int type, int color)
{
    if (type < Pawn || type > King)
        return QByteArray();
    const QPainterPath outline = glyphPath(outlineSymbols[type]);
    const QPainterPath solid = glyphPath(static_cast<char16_t>(outlineSymbols[type] + solidOffset));
    QPainterPath body = bodyOf(outline);
    // Every piece in the middle of its image, at the same scale, so a pawn stays smaller than the king.
    const QRectF kingBounds = glyphPath(outlineSymbols[King]).boundingRect();
    const QRectF bounds = body.boundingRect();
    const qreal scale = pieceSize / std::max(kingBounds.width(), kingBounds.height());
    QTransform fit;
    fit.translate(imageSize / 2, imageSize / 2);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    body = fit.map(body);
    QByteArray layers;
    if (color == White) {
        layers = svgPath(body, "#ffffff", "#000000", 0.8) + svgPath(fit.map(outline), "#000000", "none", 0);
    } else {
        layers = svgPath(body, "#e8e8e8", "#e8e8e8", 1.2) + svgPath(fit.map(solid), "#000000", "none", 0);
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"45\" height=\"45\" viewBox=\"0 0 45 45\">"
         + layers + "</svg>";
}
