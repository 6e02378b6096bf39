// The data-access layer in one include: fields, datasets, data sources and links, and the
// in-memory dataset. The SQLite dataset is in platform/db/sqlite/SQLiteDataSet.h.
#pragma once
#include "platform/db/BooleanField.h"
#include "platform/db/DBTypes.h"
#include "platform/db/DataLink.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateTimeFields.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/NumberFormat.h"
#include "platform/db/NumericFields.h"
#include "platform/db/StringFields.h"
