// libFuzzer target for the report file reader: any bytes at all must be read
// or refused, never crash, hang or allocate without bound; a file read whole
// must write back and read again to the same design.

#include <cstddef>
#include <cstdint>

#include "ReportDesign.h"

namespace {

bw::ReportCatalogue catalogue(const QString& kind, int fields) {
    bw::ReportCatalogue c{kind, {}, fields};
    for (int id = 1; id <= fields; ++id)
        c.fields.append({id, QString("Field %1").arg(id), QString("t.c%1").arg(id),
                         1 + (id - 1) % 5, id % 7 == 0, 1.0, id % 4 == 0});
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bw::ReportFileReader reader(
        [](const QString& kind) -> std::optional<bw::ReportCatalogue> {
            if (kind == "people")
                return catalogue(kind, 8);
            if (kind == "keys")
                return catalogue(kind, 7);
            if (kind == "peopleskeys")
                return catalogue(kind, 13);
            return std::nullopt;
        },
        QLocale::c());
    bw::ReportCatalogue current = catalogue("people", 8);
    bw::ReportDesign design;
    design.reset(current);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!reader.read(bytes, design, current))
        return 0;
    const QByteArray written = bw::ReportFileBytes(design, QLocale::c());
    bw::ReportDesign again;
    again.reset(current);
    bw::ReportCatalogue same = current;
    if (!reader.read(written, again, same) || bw::ReportFileBytes(again, QLocale::c()) != written)
        __builtin_trap();
    return 0;
}
