#pragma once

#include "DemoModel.h"

struct sqlite3;

namespace hostdb::demo {

class Random;

// Writes every register the invoices point at (companies, employees,
// suppliers, customers, materials, products, warehouses, categories, cost
// objects, accounting items, assets) and returns their codes. Suppliers and
// customers grow with the number of invoices.
Registers writeRegisters(sqlite3* db, Random& random, int invoices);

// The parts of it, one file each.
void writeCompanies(sqlite3* db, Random& random, Registers& registers);
void writePartners(sqlite3* db, Random& random, Registers& registers, int invoices);
void writeMaterials(sqlite3* db, Random& random, Registers& registers);

}  // namespace hostdb::demo
