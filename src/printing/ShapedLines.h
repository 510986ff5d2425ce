#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QSet>
#include <QString>

class QPainter;
class QPointF;

namespace bw {

// Lines of text in one font, shaped once and drawn again from their glyphs. A
// report prints the same texts over and over (dates, codes, doors, the heading
// row of every page), and shaping each again was over a quarter of the time
// of writing its pages. A text is kept from the second time it is drawn: names
// and numbers mostly come once, and keeping them costs more than it saves.
// Glyphs belong to the fonts of the thread that shaped them, so each painting
// thread keeps its own.
class ShapedLines {
  public:
    explicit ShapedLines(const QFont& font);

    // Draws `text` on one line, left to right, with its baseline's left end at
    // `origin`.
    void draw(QPainter& painter, const QPointF& origin, const QString& text);

  private:
    struct Line {
        QList<QGlyphRun> runs;
        double ascent = 0;
    };
    Line shape(const QString& text) const;

    QFont font_;
    // Costed by glyphs: a few megabytes at most.
    QCache<QString, Line> lines_;
    // Texts drawn once, by their hash.
    QSet<size_t> seen_;
};

}  // namespace bw
