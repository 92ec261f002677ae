#pragma once
// The log viewer's table without a window: a call-log file split into its
// header and record fields at the separator, and the sums of its four money
// columns. Every separator starts a new field; no quoting is recognised, so
// a field that holds the separator shifts the rest of its record.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/real48.h"

namespace qb {

struct ProtokollTabelle {
    std::vector<std::string> kopf;                // fields of the header line (UTF-8)
    std::vector<std::vector<std::string>> zeilen; // fields of each record line (UTF-8)
};

// The fields of one line at separator `trenner` (a Windows-1252 byte; the
// line is Windows-1252 too). An empty line is one empty field.
std::vector<std::string> ProtokollFelder(std::string_view zeile, char trenner);

// The table of a whole file's bytes: the first line (cut at 255 characters)
// is the header, every further line a record. Lines end with LF, CR LF or
// the end of the bytes; a final line end starts no record.
ProtokollTabelle ProtokollTabelleLesen(std::string_view bytes, char trenner);

// The header texts of the four money columns, in the order of the sums:
// unit costs, online surcharge, T-Online surcharge, total.
extern const std::array<const char *, 4> ProtokollGeldSpalten;

// A cell that is no number: its record (1-based, as the table numbers it)
// and its column (1-based, the first field being column 1).
struct ProtokollFehlzelle {
    int zeile = 0;
    int spalte = 0;
    std::string text;
};

struct ProtokollSummen {
    // The field index of each money column in the header; -1 when the
    // header has no such column (a later equal header counts).
    std::array<int, 4> spalte{-1, -1, -1, -1};
    std::array<Real48, 4> summe{};
    // The first cell of a money column that is no number; it and the other
    // such cells are left out, the rest is summed.
    std::optional<ProtokollFehlzelle> fehler;
};

// An empty cell, or one missing in a short record, counts 0.
ProtokollSummen ProtokollSummenBilden(const ProtokollTabelle &tabelle);

} // namespace qb
