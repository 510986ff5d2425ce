#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace bw {

// The figures of a person or a key that the catalogue's expressions work out
// with a subquery for every row ("Keys the Person Holds Now", "People Holding
// It Now", "Times Issued"...). A query that names them gets them from one
// pass over the assignments instead, grouped by person and by key and joined
// to its rows: the same values, without reading a person's or a key's issues
// again for each of its rows. An expression that is not one of them is used
// as the catalogue writes it.
class ReportFigures {
  public:
    // Where a query names a column: what it shows, or what chooses and
    // orders its rows.
    enum class Clause { Select = 1, Choose = 2 };

    // The expression a query uses for a catalogue column in a clause. The
    // figures used are remembered for the clauses below.
    QString column(const QString& catalogued, Clause clause);

    // The common table expressions the figures used need ("personFigures AS
    // (SELECT ... GROUP BY PeopleID)"), for a WITH clause; empty when none is
    // used. Left for each engine to materialize or not: a server's plan may
    // then work in parallel.
    QStringList tables() const;
    // The joins that bring the figures a clause uses to the rows: " LEFT
    // JOIN ...". With no clause given, those every clause uses.
    QString joins() const { return joins(int(Clause::Select) | int(Clause::Choose)); }
    QString joins(Clause clause) const { return joins(int(clause)); }

  private:
    // A figure: which aggregate, over which issues, of a person or a key.
    struct Figure {
        int aggregate;
        int issues;
        bool operator==(const Figure&) const = default;
    };
    // The figures of a group joined to one column of the rows.
    struct Join {
        int group;
        QString rowTable;
        int clauses = 0;
    };
    QString use(int group, const QString& rowTable, Figure figure, Clause clause);
    QString joins(int clauses) const;

    std::array<QList<Figure>, 2> used_;
    QList<Join> joins_;
};

}  // namespace bw
