// Pictures that stand in a QTextDocument as characters of their own and are painted
// whenever the document is: on a PDF writer they stay vector drawings.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>

#include <functional>
#include <vector>

class QTextCursor;

class Picture_Objects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using Paint = std::function<void(QPainter& painter, const QRectF& target)>;

    // Paints the pictures of this document; lives as long as the document's layout.
    explicit Picture_Objects(QTextDocument& document);

    // A picture of `size` (in the document's device units) at the cursor.
    void Insert(QTextCursor& cursor, QSizeF size, Paint paint);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    std::vector<Paint> pictures;
};
