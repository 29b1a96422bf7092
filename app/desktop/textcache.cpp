/*
 * Keeps laid-out texts in a fixed set of slots: Get returns the slot that already holds the text,
 * or lays it out in the slot asked for longest ago.
 */
#include "app/desktop/textcache.h"

#include <QFontMetrics>
#include <QTransform>
#include <algorithm>

TTextCache::TTextCache()
{
    for (TText& t : texts)
        t.layout.setTextFormat(Qt::PlainText);  // a name such as "<b>" is written as it is
}

const TTextCache::TText& TTextCache::Get(std::string_view text, QPainter& painter)
{
    ++clock;
    for (TText& t : texts)
        if (t.written != 0 && t.text == text) {
            t.written = clock;
            return t;
        }
    // Unused slots still have written at 0, below every clock value given out, so they fill up
    // before a kept text is replaced.
    TText& t = *std::min_element(texts.begin(), texts.end(),
                                 [](const TText& a, const TText& b) { return a.written < b.written; });
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    t.text.assign(text);
    t.layout.setText(s);
    t.layout.prepare(QTransform(), painter.font());
    t.advance = painter.fontMetrics().horizontalAdvance(s);
    t.written = clock;
    return t;
}
