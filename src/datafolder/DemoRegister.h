#pragma once

#include <QString>

namespace bw {

class Database;

struct DemoSize {
    int people = 250;
    int keys = 120;
};

// Fills a new, empty register at `path` with a realistic made-up organisation:
// people, keys with their functions, and several years of issues and returns.
// The same size always gives the same register.
void createDemoRegister(const QString& path, DemoSize size);
// Fills an empty register, on either engine, with the demo's made-up rows.
void FillDemoRegister(Database& db, DemoSize size);

}  // namespace bw
