// What the benchmarks of bound edits share: a data source over one record, the timed loop of a
// scroll benchmark and the timed loop of a keystroke benchmark.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/testing/FormTester.h"

// A data source on the tester's form over a memory dataset of one record, whose one field
// `name` of `type` holds `text`.
inline TDataSource* OneRecordSource(TFormTester& tester, const std::string& name, TFieldType type,
                                    const std::string& text) {
  auto* data = new TMemDataSet(tester.Form());
  data->FieldDefs().Add(name, type);
  data->Open();
  data->AppendRecord({text});
  auto* source = new TDataSource(tester.Form());
  source->SetDataSet(data);
  return source;
}

// The timed loop of a scroll benchmark: the next record on each iteration, after the last the
// first again.
inline void ScrollRecords(benchmark::State& state, TDataSet* data) {
  for (auto _ : state) {
    if (data->Eof())
      data->First();
    else
      data->Next();
  }
  state.SetItemsProcessed(state.iterations());
}

// The timed loop of a keystroke benchmark: `digit` typed and a Backspace pressed in turn in the
// focused control, so its text keeps its length. True when the last key was the Backspace.
inline bool TypeAndErase(benchmark::State& state, TFormTester& tester, const char* digit) {
  bool typeDigit = true;
  for (auto _ : state) {
    if (typeDigit)
      tester.Type(digit);
    else
      tester.Press(VK_BACK);
    typeDigit = !typeDigit;
  }
  state.SetItemsProcessed(state.iterations());
  return typeDigit;
}
