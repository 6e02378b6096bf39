// TPgDataSet next to a raw libpq loop over the same table, on a private server:
//   open + full scan of 100,000 rows x 10 columns, and single-record posts.
// Run: build/bin/bench_db_postgres (skips when no server binaries are installed).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/db/DB.h"
#include "platform/db/postgres/PgDataSet.h"
#include "platform/db/postgres/testing/PgTestServer.h"

namespace {

constexpr int kRows = 100000;

std::string Conn() { return TPgTestServer::Shared().ConnectionString(); }

PGconn* RawConnect() {
  PGconn* c = PQconnectdb(Conn().c_str());
  if (PQstatus(c) != CONNECTION_OK) std::fprintf(stderr, "connect: %s", PQerrorMessage(c));
  return c;
}

void RawExec(PGconn* c, const char* sql) {
  PGresult* r = PQexec(c, sql);
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
    std::fprintf(stderr, "%s: %s", sql, PQresultErrorMessage(r));
  PQclear(r);
}

void CreateTable() {
  PGconn* c = RawConnect();
  RawExec(c,
          "DROP TABLE IF EXISTS bench10;"
          "CREATE TABLE bench10 (id int PRIMARY KEY, i1 int, i2 int8, f1 float8, f2 float8,"
          " f3 float8, f4 float8, s1 text, s2 varchar(40), s3 text);"
          "INSERT INTO bench10 SELECT g, g % 1000, g * 1000003::int8, g / 7.0, g * 0.25, sqrt(g),"
          " 1.0 / g, 'name ' || g, 'supplier ' || (g % 97), md5(g::text)"
          " FROM generate_series(1, 100000) g");
  RawExec(c, "VACUUM ANALYZE bench10");  // not inside the statement list's implicit transaction
  PQfinish(c);
}

template <class T>
T Parse(const char* s, int len) {
  T v{};
  std::from_chars(s, s + len, v);
  return v;
}

// The floor: one query, every value of every row parsed as the application would use it.
void BM_RawLibpqScan(benchmark::State& state) {
  PGconn* c = RawConnect();
  for (auto _ : state) {
    PGresult* r = PQexec(c, "SELECT id, i1, i2, f1, f2, f3, f4, s1, s2, s3 FROM bench10 ORDER BY id");
    double sum = 0;
    size_t text = 0;
    int rows = PQntuples(r);
    for (int i = 0; i < rows; ++i) {
      for (int col = 0; col < 3; ++col)
        sum += double(Parse<int64_t>(PQgetvalue(r, i, col), PQgetlength(r, i, col)));
      for (int col = 3; col < 7; ++col) sum += Parse<double>(PQgetvalue(r, i, col), PQgetlength(r, i, col));
      for (int col = 7; col < 10; ++col) text += std::string(PQgetvalue(r, i, col), size_t(PQgetlength(r, i, col))).size();
    }
    PQclear(r);
    if (rows != kRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  PQfinish(c);
}

void BM_PgDataSetOpenScan(benchmark::State& state) {
  TComponent owner(nullptr);
  auto* ds = new TPgDataSet(&owner);
  ds->SetConnectionString(Conn());
  ds->SetTableName("bench10");
  for (auto _ : state) {
    ds->Open();
    std::vector<TField*> fields;
    for (int i = 0; i < ds->FieldCount(); ++i) fields.push_back(ds->Fields()[i]);
    double sum = 0;
    size_t text = 0;
    int rows = 0;
    for (; !ds->Eof(); ds->Next(), ++rows) {
      for (int col = 0; col < 3; ++col) sum += double(fields[size_t(col)]->AsLargeInt());
      for (int col = 3; col < 7; ++col) sum += fields[size_t(col)]->AsFloat();
      for (int col = 7; col < 10; ++col) text += fields[size_t(col)]->AsString().size();
    }
    ds->Close();
    if (rows != kRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawLibpqPost(benchmark::State& state) {
  PGconn* c = RawConnect();
  int n = 0;
  for (auto _ : state) {
    std::string value = std::to_string(++n * 0.5), id = std::to_string(n % 1000 + 1);
    const char* params[] = {value.c_str(), id.c_str()};
    PGresult* r = PQexecParams(c, "UPDATE bench10 SET f1 = $1 WHERE id = $2", 2, nullptr, params,
                               nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
    PQclear(r);
  }
  state.SetItemsProcessed(state.iterations());
  PQfinish(c);
}

// Edit, change one field, Post: the xmin-checked UPDATE ... RETURNING of one record.
void BM_PgDataSetPost(benchmark::State& state) {
  TComponent owner(nullptr);
  auto* ds = new TPgDataSet(&owner);
  ds->SetConnectionString(Conn());
  ds->SetTableName("bench10");
  ds->Open();
  TField* f1 = ds->FieldByName("f1");
  int n = 0;
  for (auto _ : state) {
    ds->SetRecNo(n % 1000 + 1);
    ds->Edit();
    f1->SetAsFloat(++n * 0.5);
    ds->Post();
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  TPgTestServer& server = TPgTestServer::Shared();
  if (!server.Available()) {
    std::printf("bench_db_postgres skipped: %s\n", server.Reason().c_str());
    return 0;
  }
  CreateTable();
  benchmark::RegisterBenchmark("RawLibpqScan/100000x10", BM_RawLibpqScan)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PgDataSetOpenScan/100000x10", BM_PgDataSetOpenScan)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RawLibpqPost", BM_RawLibpqPost)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("PgDataSetPost", BM_PgDataSetPost)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
