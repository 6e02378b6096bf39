// The sample database of the demo: a parts catalogue in SQLite (or on a PostgreSQL server),
// created with a few hundred rows on first run.
//
//   DefaultDemoDatabasePath()   $XDG_DATA_HOME/vrqnkt-demo/parts.db (default ~/.local/share)
//   EnsureDemoDatabase(path)    creates the folder, the file and the table with sample rows
//                               when the file does not exist yet; true when it created it;
//                               a file made before the later columns gets them added
//
// Table "Parts": PartNo TEXT, Description TEXT NOT NULL, Supplier TEXT, OnHand INTEGER
// (never negative), Adjustment INTEGER (signed stock correction), UnitWeight REAL (kg),
// Discount REAL (a fraction: 0.125 is 12.5 %), Tolerance REAL (metres, shown in scientific
// notation), PackQty INTEGER (parts per pack, at least 1), PackWeight REAL (kg per pack),
// ModelYear INTEGER (the year of the model the part fits), RestockMonth INTEGER (1 to 12),
// DeliveryDay INTEGER (1 Sunday to 7 Saturday), Price CURRENCY (the list price), Cost INTEGER
// (what the part costs, in cents), StockValue REAL (on hand times the price, worked out with the
// calculator), BulkPrice CURRENCY (a pack's price).
#pragma once
#include <string>

inline constexpr int kDemoRowCount = 300;
// The states a part's Status column holds (the demo picks them from a list).
inline constexpr const char* kPartStatuses[] = {"In stock", "On order", "Discontinued"};

std::string DefaultDemoDatabasePath();
bool EnsureDemoDatabase(const std::string& path);
// True for a PostgreSQL setting ("postgresql://..." or "postgres://...").
bool IsServerDatabase(const std::string& database);
// Creates the table "Parts" with the sample rows on a PostgreSQL server when it is not there
// yet (in one transaction); true when it created it.
bool EnsureServerDemoTable(const std::string& connection);
