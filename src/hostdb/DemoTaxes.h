#pragma once

#include <vector>

#include "DemoModel.h"

struct sqlite3;

namespace hostdb::demo {

class Random;

// The tax situations of ICMS, IPI and PIS/COFINS and the tax types.
void writeTaxTables(sqlite3* db);

// CODIGO_TIPO_TRIBUTACAO of each kind of situation.
int icmsTaxation(int situation);
int ipiTaxation(int situation);
int pisCofinsTaxation(int situation);

// The operation code (CFOP) of an entry of `category`, from another state or not.
int operationFor(int category, bool interstate);

// How an item of an invoice of `category` is taxed, drawn as such invoices go.
TaxChoice chooseTaxes(Random& random, int category, bool interstate);
// The withheld taxes of a services invoice.
std::vector<OtherTax> chooseOtherTaxes(Random& random);

// Works out the item's tax amounts from its value (net()) and its choice:
// each value is its base times its rate, bases of untaxed situations hold
// the value they leave untaxed.
void settleTaxes(Item& item);

// One line of KORVA_MAT.TRIBUTACAO_ENTRADA.
struct TaxLine {
    int operation = 0;
    int type = 0;
    int taxation = 0;
    int rate = 0;
    qint64 base = 0;
    qint64 value = 0;
};

// The invoice's tax lines: its items' taxes summed by operation code, tax
// type, taxation and rate, then its other taxes on `base`.
std::vector<TaxLine> taxLinesOf(const Invoice& invoice, qint64 base);

}  // namespace hostdb::demo
