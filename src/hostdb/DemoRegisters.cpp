/*
 * Fills the register tables from fixed lists and records in a Registers value the codes that
 * invoices may use. writeRegisters drives the work, passing the same Registers and, where chance
 * is needed, the same Random to one writer after another. Warehouses and assets leave only a
 * count, because their codes are consecutive from 1, while cost objects and accounting items leave
 * lists of codes. The lookups at the end read the materials gathered along the way.
 */
#include "DemoRegisters.h"

#include <vector>

#include "DemoInsert.h"
#include "DemoRandom.h"

namespace hostdb::demo {
namespace {

// The position in the list decides the code, the first being 1, so inserting a name in the middle
// renumbers those after it.
const std::vector<const char*> warehouses{
    "ALMOXARIFADO CENTRAL",         "ALMOXARIFADO DE MANUTENÇÃO", "DEPÓSITO DE MATÉRIA-PRIMA",
    "ESTOQUE DE PRODUTOS ACABADOS", "ALMOXARIFADO DE OBRAS",      "DEPÓSITO FILIAL CURITIBA",
};

// The two flags are kept as 0 or 1 because they go straight into the row.
struct Category {
    int code;
    const char* description;
    int isReturn;
    int asksForAsset;
};

// The codes are the constants of the model, not positions, so the order here matters only for the
// order of the rows.
const std::vector<Category> categories{
    {category::industrial, "COMPRA PARA INDUSTRIALIZAÇÃO", 0, 0},
    {category::consumption, "COMPRA PARA USO E CONSUMO", 0, 0},
    {category::assets, "AQUISIÇÃO DE ATIVO IMOBILIZADO", 0, 1},
    {category::customerReturn, "DEVOLUÇÃO DE VENDA", 1, 0},
    {category::resale, "COMPRA PARA COMERCIALIZAÇÃO", 0, 0},
    {category::services, "SERVIÇOS TOMADOS", 0, 0},
    {category::transfer, "TRANSFERÊNCIA ENTRE FILIAIS", 0, 0},
};

// Position gives the code, from 101 to 120 for these 20 entries. Growth must stay clear of
// missingCostObject (999), which has to remain absent from the register.
const std::vector<const char*> costObjects{
    "ADMINISTRAÇÃO GERAL",
    "DIRETORIA",
    "FINANCEIRO",
    "COMPRAS E SUPRIMENTOS",
    "PRODUÇÃO - USINAGEM",
    "PRODUÇÃO - SOLDA",
    "PRODUÇÃO - PINTURA",
    "PRODUÇÃO - MONTAGEM",
    "MANUTENÇÃO INDUSTRIAL",
    "CONTROLE DE QUALIDADE",
    "LOGÍSTICA E EXPEDIÇÃO",
    "FROTA PRÓPRIA",
    "TECNOLOGIA DA INFORMAÇÃO",
    "RECURSOS HUMANOS",
    "SEGURANÇA DO TRABALHO",
    "COMERCIAL",
    "OBRA - AMPLIAÇÃO DO GALPÃO 2",
    "PROJETO NOVA LINHA DE ENVASE",
    "FAZENDA SANTA RITA",
    "LOJA CENTRO",
};

// Its code is not stored here: writeAccountingItems numbers the entries as it goes.
struct AccountingItem {
    const char* description;
    std::vector<int> categories;  // those whose invoices it suits
};

// Between them the entries cover the seven categories. Keep at least one for each, since
// Random::pick on an empty list would read past its end. Codes run from 3101 to 3117, below
// missingAccountingItem (9999).
const std::vector<AccountingItem> accountingItems{
    {"MATÉRIA-PRIMA", {category::industrial, category::transfer}},
    {"EMBALAGENS", {category::industrial}},
    {"MATERIAL DE CONSUMO", {category::consumption}},
    {"MATERIAL DE MANUTENÇÃO", {category::consumption}},
    {"COMBUSTÍVEIS E LUBRIFICANTES", {category::consumption}},
    {"MATERIAL DE ESCRITÓRIO", {category::consumption}},
    {"EPI - EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL", {category::consumption}},
    {"PEÇAS DE REPOSIÇÃO DA FROTA", {category::consumption}},
    {"MERCADORIAS PARA REVENDA", {category::resale, category::transfer}},
    {"MÁQUINAS E EQUIPAMENTOS (IMOBILIZADO)", {category::assets}},
    {"MÓVEIS E UTENSÍLIOS (IMOBILIZADO)", {category::assets}},
    {"EQUIPAMENTOS DE INFORMÁTICA (IMOBILIZADO)", {category::assets}},
    {"SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA", {category::services}},
    {"MANUTENÇÃO DE MÁQUINAS E EQUIPAMENTOS", {category::services}},
    {"CONSULTORIAS E ASSESSORIAS", {category::services}},
    {"FRETES E CARRETOS", {category::services}},
    {"DEVOLUÇÕES DE VENDAS", {category::customerReturn}},
};

// The last asset has no description.
const std::vector<const char*> assets{
    "TORNO MECÂNICO ROMI T-240",
    "COMPRESSOR DE PARAFUSO 20 HP",
    "EMPILHADEIRA ELÉTRICA 2,5 T",
    "NOTEBOOK DELL LATITUDE 5440",
    "IMPRESSORA MULTIFUNCIONAL LASER",
    "CAMINHÃO VW 24.280 CRM 6X2",
    "CADEIRA GIRATÓRIA ERGONÔMICA",
    "MESA DE ESCRITÓRIO 1,60 M",
    "AR-CONDICIONADO SPLIT 18.000 BTU",
    "SERVIDOR DE REDE RACK 2U",
    "MÁQUINA DE SOLDA MIG 250 A",
    "PONTE ROLANTE 5 T",
    "BALANÇA RODOVIÁRIA 80 T",
    "GERADOR DIESEL 150 KVA",
    "FRESADORA CNC 3 EIXOS",
    "PRENSA EXCÊNTRICA 60 T",
    "CABINE DE PINTURA A SECO",
    "ROTEADOR E FIREWALL DA MATRIZ",
    "VEÍCULO UTILITÁRIO FIAT FIORINO",
    "ESTANTE PORTA-PALETES 12 POSIÇÕES",
    nullptr,
};

void writeWarehouses(sqlite3* db, Registers& registers) {
    Insert insert(db, "KORVA_MAT.ALMOXARIFADO", {"CODIGO_ALMOXARIFADO", "NOME"});
    // The increment yields the code and leaves the final count in the registers, which works
    // because the count starts at 0.
    for (const char* name : warehouses)
        insert.row(++registers.warehouses, name);
}

// Nothing is recorded in the registers, as the category codes are known at compile time.
void writeCategories(sqlite3* db) {
    Insert insert(
        db, "KORVA_MAT.CATEGORIA_NOTA_ENTRADA",
        {"SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO", "DEVOLUCAO", "INFORMAR_EQUIPAMENTO_ITEM"});
    for (const Category& c : categories)
        insert.row(c.code, c.description, c.isReturn, c.asksForAsset);
}

void writeCostObjects(sqlite3* db, Registers& registers) {
    Insert insert(db, "KORVA_GER.OBJETO_CUSTO", {"CODIGO_OBJETO_CUSTO", "DESCRICAO"});
    // Incremented before each insert, so the first code is 101.
    int code = 100;
    for (const char* description : costObjects) {
        insert.row(++code, description);
        registers.costObjects.push_back(code);
    }
}

void writeAccountingItems(sqlite3* db, Registers& registers) {
    Insert insert(db, "KORVA_GER.EMPENHO", {"CODIGO_EMPENHO", "DESCRICAO"});
    int code = 3100;
    for (const AccountingItem& item : accountingItems) {
        insert.row(++code, item.description);
        // An item that suits two categories is listed under both: 3101 lands in the lists of
        // industrial and transfer. Index 0 stays empty, since categories start at 1.
        for (int c : item.categories)
            registers.accountingItems[size_t(c)].push_back(code);
    }
}

// The tag rises by at least 1 per asset, so tags are unique and ascending but have gaps. A tag of
// 1007 is written as PAT-001007; the highest possible one, 4000 + 21 x 40 = 4840, fits the six
// digits.
void writeAssets(sqlite3* db, Random& random, Registers& registers) {
    Insert insert(db, "KORVA_FIS.BEM", {"ID_BEM", "CODIGO_BEM", "DESCRICAO"});
    int tag = int(random.between(1000, 4000));
    for (const char* description : assets) {
        tag += int(random.between(1, 40));
        insert.row(++registers.assets, QStringLiteral("PAT-%1").arg(tag, 6, 10, QChar(u'0')),
                   description);
    }
}

}  // namespace

// A code that is not found gives the first material instead of an error, so callers get no sign of
// a wrong code. The list must not be empty, or front() has nothing to refer to.
const Material& Registers::material(int code) const {
    for (const Material& m : materials)
        if (m.code == code) return m;
    return materials.front();
}

// The pointers lead into this object's own materials and become invalid if that vector grows or is
// destroyed, so ask for them once the materials are written.
std::vector<const Material*> Registers::materialsOf(MaterialKind kind) const {
    std::vector<const Material*> found;
    for (const Material& m : materials)
        if (m.kind == kind) found.push_back(&m);
    return found;
}

// Companies, partners, materials and assets take the random sequence in turn. Moving or adding a
// step that draws changes what the later steps, and the invoices planned with the same Random, get
// from a given seed.
Registers writeRegisters(sqlite3* db, Random& random, int invoices) {
    Registers registers;
    writeCompanies(db, random, registers);
    writePartners(db, random, registers, invoices);
    writeMaterials(db, random, registers);
    writeWarehouses(db, registers);
    writeCategories(db);
    writeCostObjects(db, registers);
    writeAccountingItems(db, registers);
    writeAssets(db, random, registers);
    return registers;
}

}  // namespace hostdb::demo
