#pragma once
// The call-log file: its header line, its record lines, creating it and
// appending to it. Lines are Windows-1252 text ended by CR LF; the fields are
// joined by Trennzeichen (a Windows-1252 byte), the optional columns by the
// switches in force when the line is written.
#include <array>
#include <cstdio>
#include <string>

namespace qb {

// The header and record lines without their line end, as the file holds them.
// A separator, CR or LF inside destination, cost centre or tariff name is
// written as a blank, so the line keeps the columns of its header.
std::string ProtokollKopfZeile();
std::string ProtokollEintragZeile(const std::array<std::string, 12> &Werte);

// Writes the header line to an open file; false when the write failed.
bool ProtokollKopfSchreiben(std::FILE *Datei);

// Creates the file, or empties it, and writes Bytes as they are. False with
// the system's reason when that fails.
bool DateiSchreiben(const std::string &Pfad, const std::string &Bytes, std::string *Grund = nullptr);

// A log file named Name with DateiEndung stays inside the log folder
// (DateinamenteilGueltig); otherwise false, Grund "Invalid filename".
bool ProtokollNameGueltig(const std::string &Name, std::string *Grund = nullptr);

// Creates the file, or empties it, and writes the header. False with the
// system's reason when that fails.
bool ProtokollDateiErzeugen(const std::string &Pfad, std::string *Grund = nullptr);

// Appends one record line to the current file (ProtokollDateiPfad) with the
// twelve column values in column order (UTF-8). The file is not created when
// it is missing. False with the system's reason when the line could not be
// written, or when DateiName or DateiEndung is refused (ProtokollNameGueltig).
bool ProtokollEintragSchreiben(const std::array<std::string, 12> &Werte, std::string *Grund = nullptr);

} // namespace qb
