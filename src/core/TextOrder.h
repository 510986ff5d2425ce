#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringList>

namespace bw {

// The order in which lists are shown to the user: the user's language decides,
// letter case aside, so "Örn" stands among the O's and "École" beside "Ecole".
// Texts that differ only in case follow each other in a fixed order. The
// register itself keeps plain SQLite collations, so any SQLite tool reads it.
class TextOrder {
  public:
    explicit TextOrder(const QLocale& locale = QLocale::system());

    int compare(const QString& a, const QString& b) const;
    bool lessThan(const QString& a, const QString& b) const { return compare(a, b) < 0; }
    // Sorts in place, keeping the order of texts that are the same.
    void sort(QStringList& texts) const;

    // A key to sort many rows by: comparing keys is much cheaper than
    // comparing texts.
    QCollatorSortKey sortKey(const QString& text) const { return collator_.sortKey(text); }

  private:
    QCollator collator_;
};

}  // namespace bw
