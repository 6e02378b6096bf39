#include "apps/demo/DemoDatabase.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/db/postgres/PgConnection.h"
#include "platform/db/postgres/PgTypes.h"
#include "platform/db/sqlite/SQLite.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/SysUtils.h"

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

// One row of the sample catalogue; an empty supplier and a missing adjustment are NULL.
struct SampleRow {
  std::string partNo, description, supplier;
  int onHand = 0;
  bool hasAdjustment = false;
  int adjustment = 0;
  double unitWeight = 0, discount = 0, tolerance = 0;
};

// The same rows on every first run, whichever database gets them.
template <class F>
void ForEachSampleRow(F&& row) {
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
  for (int i = 1; i <= kDemoRowCount; ++i) {
    SampleRow r;
    const char* kind = kinds[rnd.Range(0, 16)];
    r.description = std::string(kind) + " " + sizes[rnd.Range(0, 15)] + ", " + materials[rnd.Range(0, 7)];
    char no[16];
    std::snprintf(no, sizeof no, "P-%05d", 10000 + i * 7);
    r.partNo = no;
    r.supplier = suppliers[rnd.Range(0, 8)];
    r.onHand = rnd.Range(0, 40) == 0 ? 0 : rnd.Range(1, 5000);
    r.adjustment = rnd.Range(-50, 50);
    r.hasAdjustment = r.adjustment % 7 != 0;
    r.unitWeight = rnd.Range(1, 250000) / 1000.0;
    r.discount = rnd.Range(0, 8) * 0.025;
    // Tolerances from a micrometre to a tenth of a millimetre.
    r.tolerance = rnd.Range(1, 100) * 1e-6;
    row(r);
  }
}

// Columns added to the catalogue after its first release, in each store's dialect, with the
// values a table made before them gets. A table that lacks one (a file or a server table from an
// older demo) has it added and filled when the demo opens it, so the form finds every field.
struct TLaterColumn {
  const char* Name;
  const char* SQLiteDeclaration;
  const char* SQLiteFill;
  const char* PgDeclaration;
  const char* PgFill;
};
const TLaterColumn kLaterColumns[] = {
    {"PackQty", "PackQty INTEGER CHECK (PackQty IS NULL OR PackQty >= 1)",
     "UPDATE Parts SET PackQty = 1 + (Id * 37) % 50",
     "\"PackQty\" integer CHECK (\"PackQty\" IS NULL OR \"PackQty\" >= 1)",
     "UPDATE \"Parts\" SET \"PackQty\" = 1 + (\"Id\" * 37) % 50"},
    {"PackWeight", "PackWeight REAL CHECK (PackWeight IS NULL OR PackWeight >= 0)",
     "UPDATE Parts SET PackWeight = round(PackQty * UnitWeight + 0.25, 2)",
     "\"PackWeight\" float8 CHECK (\"PackWeight\" IS NULL OR \"PackWeight\" >= 0)",
     "UPDATE \"Parts\" SET \"PackWeight\" ="
     " round((\"PackQty\" * \"UnitWeight\" + 0.25)::numeric, 2)"},
    {"ModelYear", "ModelYear INTEGER", "UPDATE Parts SET ModelYear = 1990 + (Id * 13) % 35",
     "\"ModelYear\" integer", "UPDATE \"Parts\" SET \"ModelYear\" = 1990 + (\"Id\" * 13) % 35"},
    {"RestockMonth", "RestockMonth INTEGER CHECK (RestockMonth IS NULL OR RestockMonth BETWEEN 1 AND 12)",
     "UPDATE Parts SET RestockMonth = 1 + (Id * 5) % 12",
     "\"RestockMonth\" integer CHECK (\"RestockMonth\" IS NULL OR \"RestockMonth\" BETWEEN 1 AND 12)",
     "UPDATE \"Parts\" SET \"RestockMonth\" = 1 + (\"Id\" * 5) % 12"},
    {"DeliveryDay", "DeliveryDay INTEGER CHECK (DeliveryDay IS NULL OR DeliveryDay BETWEEN 1 AND 7)",
     "UPDATE Parts SET DeliveryDay = 2 + Id % 5",
     "\"DeliveryDay\" integer CHECK (\"DeliveryDay\" IS NULL OR \"DeliveryDay\" BETWEEN 1 AND 7)",
     "UPDATE \"Parts\" SET \"DeliveryDay\" = 2 + \"Id\" % 5"},
    // Dates and times are ISO-8601 text in SQLite.
    {"ReceivedDate", "ReceivedDate DATE",
     "UPDATE Parts SET ReceivedDate = date('2024-01-01', '+' || ((Id * 11) % 365) || ' days')",
     "\"ReceivedDate\" date",
     "UPDATE \"Parts\" SET \"ReceivedDate\" = DATE '2024-01-01' + (\"Id\" * 11) % 365"},
    {"DeliveryTime", "DeliveryTime TIME",
     "UPDATE Parts SET DeliveryTime = printf('%02d:%02d:00', 7 + Id % 10, (Id * 15) % 60)",
     "\"DeliveryTime\" time",
     "UPDATE \"Parts\" SET \"DeliveryTime\" = TIME '07:00'"
     " + make_interval(hours => \"Id\" % 10, mins => (\"Id\" * 15) % 60)"},
    {"FirstYear", "FirstYear INTEGER", "UPDATE Parts SET FirstYear = 1950 + (Id * 7) % 70",
     "\"FirstYear\" integer", "UPDATE \"Parts\" SET \"FirstYear\" = 1950 + (\"Id\" * 7) % 70"},
    {"CountMonth", "CountMonth INTEGER CHECK (CountMonth IS NULL OR CountMonth BETWEEN 0 AND 12)",
     "UPDATE Parts SET CountMonth = 1 + (Id * 7) % 12",
     "\"CountMonth\" integer CHECK (\"CountMonth\" IS NULL OR \"CountMonth\" BETWEEN 0 AND 12)",
     "UPDATE \"Parts\" SET \"CountMonth\" = 1 + (\"Id\" * 7) % 12"},
    {"ClosedDay", "ClosedDay INTEGER CHECK (ClosedDay IS NULL OR ClosedDay BETWEEN 0 AND 7)",
     "UPDATE Parts SET ClosedDay = 1 + (Id * 3) % 7",
     "\"ClosedDay\" integer CHECK (\"ClosedDay\" IS NULL OR \"ClosedDay\" BETWEEN 0 AND 7)",
     "UPDATE \"Parts\" SET \"ClosedDay\" = 1 + (\"Id\" * 3) % 7"},
    {"Status", "Status VARCHAR(12)",
     "UPDATE Parts SET Status = CASE Id % 3 WHEN 0 THEN 'Discontinued' WHEN 1 THEN 'In stock'"
     " ELSE 'On order' END",
     "\"Status\" varchar(12)",
     "UPDATE \"Parts\" SET \"Status\" = CASE \"Id\" % 3 WHEN 0 THEN 'Discontinued'"
     " WHEN 1 THEN 'In stock' ELSE 'On order' END"},
    // The list price is an exact amount (SQLite: CURRENCY, a server: money); the cost is whole
    // cents in a 32-bit integer, 62 % of the price.
    {"Price", "Price CURRENCY CHECK (Price IS NULL OR Price >= 0)",
     "UPDATE Parts SET Price = round(0.5 + (Id * 7919) % 50000 / 100.0, 2)",
     "\"Price\" money CHECK (\"Price\" IS NULL OR \"Price\" >= 0::money)",
     "UPDATE \"Parts\" SET \"Price\" = round(0.5 + (\"Id\" * 7919) % 50000 / 100.0, 2)::money"},
    {"Cost", "Cost INTEGER", "UPDATE Parts SET Cost = CAST(round(Price * 62) AS INTEGER)",
     "\"Cost\" integer", "UPDATE \"Parts\" SET \"Cost\" = round(\"Price\"::numeric * 62)"},
    // Totals the form works out with its calculator: the stock's value at the list price, and
    // a pack's price at 10 % off.
    {"StockValue", "StockValue REAL", "UPDATE Parts SET StockValue = round(OnHand * Price, 2)",
     "\"StockValue\" float8",
     "UPDATE \"Parts\" SET \"StockValue\" = round(\"OnHand\" * \"Price\"::numeric, 2)"},
    {"BulkPrice", "BulkPrice CURRENCY CHECK (BulkPrice IS NULL OR BulkPrice >= 0)",
     "UPDATE Parts SET BulkPrice = round(Price * PackQty * 0.9, 2)",
     "\"BulkPrice\" money CHECK (\"BulkPrice\" IS NULL OR \"BulkPrice\" >= 0::money)",
     "UPDATE \"Parts\" SET \"BulkPrice\" ="
     " round(\"Price\"::numeric * \"PackQty\" * 0.9, 2)::money"},
};

void AddMissingColumns(TSQLiteConnection& db) {
  for (const TLaterColumn& c : kLaterColumns) {
    TSQLiteStatement info(db.Handle(), "SELECT 1 FROM pragma_table_info('Parts') WHERE name = ?");
    info.BindText(1, c.Name);
    if (info.Step()) continue;
    db.Exec(std::string("ALTER TABLE Parts ADD COLUMN ") + c.SQLiteDeclaration);
    db.Exec(c.SQLiteFill);
  }
}

void AddMissingColumns(TPgConnection& db) {
  for (const TLaterColumn& c : kLaterColumns) {
    if (db.ExecParams("SELECT count(*) FROM information_schema.columns"
                      " WHERE table_name = 'Parts' AND column_name = $1",
                      {TPgParam{c.Name}})
            .Value(0, 0) != "0")
      continue;
    db.Exec(std::string("ALTER TABLE \"Parts\" ADD COLUMN ") + c.PgDeclaration);
    db.Exec(c.PgFill);
  }
}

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
  db.Exec("BEGIN");
  TSQLiteStatement ins(db.Handle(),
                       "INSERT INTO Parts (PartNo, Description, Supplier, OnHand, Adjustment,"
                       " UnitWeight, Discount, Tolerance) VALUES (?,?,?,?,?,?,?,?)");
  ForEachSampleRow([&](const SampleRow& r) {
    ins.BindText(1, r.partNo);
    ins.BindText(2, r.description);
    if (!r.supplier.empty()) ins.BindText(3, r.supplier);
    else ins.BindNull(3);
    ins.BindInt64(4, r.onHand);
    if (r.hasAdjustment) ins.BindInt64(5, r.adjustment);
    else ins.BindNull(5);
    ins.BindDouble(6, r.unitWeight);
    ins.BindDouble(7, r.discount);
    ins.BindDouble(8, r.tolerance);
    ins.Step();
    ins.Reset();
  });
  // The later columns are filled as in an older file brought up to date.
  AddMissingColumns(db);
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
  if (path == ":memory:") return false;
  if (FileExists(path)) {
    TSQLiteConnection db;
    db.Open(path, false);
    db.Exec("BEGIN IMMEDIATE");
    try {
      AddMissingColumns(db);
      db.Exec("COMMIT");
    } catch (...) {
      db.Exec("ROLLBACK");
      throw;
    }
    return false;
  }
  MakeParents(path);
  // Build into a temporary file and move it into place, so an interrupted or failed first run
  // (a full disk) never leaves a half-filled database behind.
  ReplaceFileAtomic(path, FillDemoDatabase);
  return true;
}


bool IsServerDatabase(const std::string& database) {
  auto starts = [&](const char* prefix) {
    size_t n = std::strlen(prefix);
    return database.size() > n && SameText(database.substr(0, n), prefix);
  };
  return starts("postgresql://") || starts("postgres://");
}

bool EnsureServerDemoTable(const std::string& connection) {
  TPgConnectionSetting setting;
  setting.Parse(connection);
  TPgConnection db;
  db.Open(setting);
  const bool Missing =
      db.ExecParams("SELECT to_regclass($1) IS NULL", {TPgParam{"\"Parts\""}}).Value(0, 0) == "t";
  // One transaction: an interrupted first run leaves no table behind, and a second program
  // creating it at the same time fails on the name instead of doubling the rows.
  db.Exec("BEGIN");
  try {
    if (!Missing) {
      AddMissingColumns(db);
      db.Exec("COMMIT");
      return false;
    }
    db.Exec(
        "CREATE TABLE \"Parts\" ("
        " \"Id\" serial PRIMARY KEY,"
        " \"PartNo\" varchar(12) NOT NULL UNIQUE,"
        " \"Description\" varchar(40) NOT NULL,"
        " \"Supplier\" varchar(30),"
        " \"OnHand\" integer NOT NULL DEFAULT 0 CHECK (\"OnHand\" >= 0),"
        " \"Adjustment\" integer,"
        " \"UnitWeight\" float8,"
        " \"Discount\" float8 CHECK (\"Discount\" IS NULL OR (\"Discount\" >= 0 AND \"Discount\" <= 1)),"
        " \"Tolerance\" float8)");
    auto num = [](double d) { return PgWriteParam(d, ftFloat, kPgFloat8); };
    ForEachSampleRow([&](const SampleRow& r) {
      db.ExecParams(
          "INSERT INTO \"Parts\" (\"PartNo\", \"Description\", \"Supplier\", \"OnHand\","
          " \"Adjustment\", \"UnitWeight\", \"Discount\", \"Tolerance\")"
          " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
          {TPgParam{r.partNo}, TPgParam{r.description}, TPgParam{r.supplier, r.supplier.empty()},
           TPgParam{std::to_string(r.onHand)}, TPgParam{std::to_string(r.adjustment), !r.hasAdjustment},
           num(r.unitWeight), num(r.discount), num(r.tolerance)});
    });
    AddMissingColumns(db);
    db.Exec("COMMIT");
  } catch (...) {
    db.RollbackAfterFailure();
    throw;
  }
  return true;
}
