#include "apps/demo/DemoDatabase.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/db/sqlite/SQLite.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"

namespace {

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// mkdir -p for the folder part of `path`.
void MakeParents(const std::string& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] != '/') continue;
    std::string dir = path.substr(0, i);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
      throw EInOutError("Cannot create folder \"" + dir + "\": " + std::strerror(errno));
  }
}

// A deterministic generator, so that every first run creates the same catalogue.
struct Lcg {
  uint64_t s = 0x2545F4914F6CDD1DULL;
  uint32_t Next() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(s >> 33);
  }
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
};

// The table and its sample rows, written into the (empty) file at `tmp`.
void FillDemoDatabase(const std::string& tmp) {
  TSQLiteConnection db;
  db.Open(tmp, false, /*create=*/true);
  db.Exec(
      "CREATE TABLE Parts ("
      " Id INTEGER PRIMARY KEY,"
      " PartNo VARCHAR(12) NOT NULL UNIQUE,"
      " Description VARCHAR(40) NOT NULL,"
      " Supplier VARCHAR(30),"
      " OnHand INTEGER NOT NULL DEFAULT 0 CHECK (OnHand >= 0),"
      " Adjustment INTEGER,"
      " UnitWeight REAL,"
      " Discount REAL CHECK (Discount IS NULL OR (Discount >= 0 AND Discount <= 1)),"
      " Tolerance REAL)");
  static const char* kinds[] = {"Hex bolt", "Washer", "Bearing", "Gasket", "Spring", "Bushing",
                                "Flange", "Coupling", "Valve seat", "O-ring", "Shaft collar",
                                "Pulley", "Sprocket", "Bracket", "Hinge", "Rivet", "Dowel pin"};
  static const char* sizes[] = {"M4", "M5", "M6", "M8", "M10", "M12", "6 mm", "8 mm", "10 mm",
                                "12 mm", "16 mm", "20 mm", "25 mm", "1/4\"", "3/8\"", "1/2\""};
  static const char* materials[] = {"steel", "stainless", "brass", "nylon", "aluminium",
                                    "bronze", "PTFE", "zinc-plated"};
  static const char* suppliers[] = {"Harwick Fasteners", "Norrland Bearings", "Ostend Seals",
                                    "Pacheco & Filhos", "Midlands Springs", "Tanaka Precision",
                                    "Brightwater Supply", "Kowalczyk Metal", ""};
  Lcg rnd;
  db.Exec("BEGIN");
  TSQLiteStatement ins(db.Handle(),
                       "INSERT INTO Parts (PartNo, Description, Supplier, OnHand, Adjustment,"
                       " UnitWeight, Discount, Tolerance) VALUES (?,?,?,?,?,?,?,?)");
  for (int i = 1; i <= kDemoRowCount; ++i) {
    const char* kind = kinds[rnd.Range(0, 16)];
    std::string desc = std::string(kind) + " " + sizes[rnd.Range(0, 15)] + ", " + materials[rnd.Range(0, 7)];
    char no[16];
    std::snprintf(no, sizeof no, "P-%05d", 10000 + i * 7);
    ins.BindText(1, no);
    ins.BindText(2, desc);
    const char* sup = suppliers[rnd.Range(0, 8)];
    if (*sup) ins.BindText(3, sup);
    else ins.BindNull(3);
    ins.BindInt64(4, rnd.Range(0, 40) == 0 ? 0 : rnd.Range(1, 5000));
    int adj = rnd.Range(-50, 50);
    if (adj % 7 == 0) ins.BindNull(5);
    else ins.BindInt64(5, adj);
    ins.BindDouble(6, rnd.Range(1, 250000) / 1000.0);
    ins.BindDouble(7, rnd.Range(0, 8) * 0.025);
    // Tolerances from a micrometre to a tenth of a millimetre.
    ins.BindDouble(8, rnd.Range(1, 100) * 1e-6);
    ins.Step();
    ins.Reset();
  }
  db.Exec("COMMIT");
  db.Close();
}

}  // namespace

std::string DefaultDemoDatabasePath() {
  std::string base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') base = x;
  else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.local/share";
  else base = "/tmp";
  return base + "/vrqnkt-demo/parts.db";
}

bool EnsureDemoDatabase(const std::string& path) {
  if (path == ":memory:" || FileExists(path)) return false;
  MakeParents(path);
  // Build into a temporary file and move it into place, so an interrupted or failed first run
  // (a full disk) never leaves a half-filled database behind.
  ReplaceFileAtomic(path, FillDemoDatabase);
  return true;
}

