// libFuzzer target for the CSV reader: any bytes at all must be read or
// refused, never crash or hang; rows read whole must write back and read
// again to the same rows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Csv.h"
#include "TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bw::DecodedText decoded = bw::DecodeTextFile(bytes);
    if (!decoded.problem.isEmpty())
        return 0;
    const bw::CsvTable table = bw::ReadCsv(decoded.text);
    if (!table.error.isEmpty())
        return 0;
    if (table.rows.size() != table.lines.size())
        abort();
    const bw::CsvTable again = bw::ReadCsv(bw::DecodeTextFile(bw::WriteCsv(table.rows)).text);
    if (!again.error.isEmpty() || again.rows != table.rows)
        abort();
    return 0;
}
