// Materials bought and products sold.
#include <QSet>
#include <vector>

#include "DemoInsert.h"
#include "DemoRandom.h"
#include "DemoRegisters.h"

namespace hostdb::demo {
namespace {

// A family of materials: `pattern`'s "%1" takes each variant in turn.
struct Family {
    // Where the pattern is a bare "%1", the variants are complete names and the family only shares
    // unit, kind and price range. A pattern without "%1" would give all its variants the same
    // name.
    const char* pattern;
    std::vector<const char*> variants;
    const char* unit;
    MaterialKind kind;
    // Each variant draws its own price from this range, so a larger size can turn out cheaper than
    // a smaller one.
    int lowPrice;  // cents
    int highPrice;
    // Set for goods measured by weight, length or volume; InvoicePlanner::quantity then draws up
    // to three decimal places. It stands last with a default so that families counted in whole
    // units can leave it out.
    bool fractional = false;
};

using K = MaterialKind;

// clang-format off
const std::vector<Family> families{
    {"CHAPA DE AÇO SAE 1020 %1 MM", {"2,00", "3,00", "4,75", "6,35", "9,50"},
     "KG", K::raw, 690, 980, true},
    {"BARRA REDONDA AÇO SAE 1045 %1", {"1/2\"", "3/4\"", "1\"", "1 1/2\"", "2\""},
     "KG", K::raw, 850, 1290, true},
    {"TUBO DE AÇO CARBONO %1 SCH 40", {"1\"", "1 1/2\"", "2\"", "3\""},
     "M", K::raw, 4200, 15800, true},
    {"PARAFUSO SEXTAVADO ZINCADO %1", {"M6 X 20", "M8 X 30", "M10 X 40", "M12 X 50", "M16 X 60"},
     "UN", K::raw, 18, 260},
    {"PORCA SEXTAVADA ZINCADA %1", {"M6", "M8", "M10", "M12", "M16"},
     "UN", K::raw, 6, 90},
    {"FARINHA DE TRIGO TIPO 1 %1", {"SACO 25 KG", "SACO 50 KG"},
     "SC", K::raw, 6800, 14500},
    {"AÇÚCAR CRISTAL %1", {"SACO 50 KG", "FARDO 10 X 1 KG"},
     "SC", K::raw, 9800, 21500},
    {"CAIXA DE PAPELÃO ONDULADO %1", {"30 X 20 X 15 CM", "40 X 30 X 25 CM", "60 X 40 X 40 CM"},
     "UN", K::raw, 180, 790},
    {"TINTA EPÓXI %1 GALÃO 3,6 L", {"CINZA", "AZUL", "VERDE", "AMARELO SEGURANÇA"},
     "GL", K::raw, 18900, 32500},
    {"ELETRODO REVESTIDO E6013 %1", {"2,50 MM", "3,25 MM", "4,00 MM"},
     "KG", K::consumption, 2100, 3400, true},
    {"DISCO DE CORTE PARA INOX %1", {"4 1/2\"", "7\"", "9\""},
     "UN", K::consumption, 390, 1890},
    {"LUVA DE PROTEÇÃO %1", {"VAQUETA CANO CURTO", "NITRÍLICA", "MALHA PIGMENTADA"},
     "PAR", K::consumption, 450, 2290},
    {"ÓLEO LUBRIFICANTE %1 BALDE 20 L", {"SAE 20W50", "SAE 15W40", "HIDRÁULICO ISO 68"},
     "BD", K::consumption, 28900, 52000},
    {"GRAXA DE LÍTIO %1", {"POTE 1 KG", "BALDE 20 KG"},
     "UN", K::consumption, 2900, 41000},
    {"ROLAMENTO RÍGIDO DE ESFERAS %1", {"6204 2RS", "6205 2RS", "6305 ZZ", "6206 2RS"},
     "UN", K::consumption, 1900, 8900},
    {"CORREIA EM V %1", {"A-38", "A-42", "B-52", "B-60"},
     "UN", K::consumption, 2300, 6900},
    {"FIO DE COBRE FLEXÍVEL %1 MM² 750 V", {"1,5", "2,5", "4,0", "6,0"},
     "M", K::consumption, 120, 690, true},
    {"PAPEL SULFITE A4 75 G/M² %1", {"RESMA 500 FOLHAS", "CAIXA 10 RESMAS"},
     "PCT", K::consumption, 2490, 23900},
    {"ÓLEO DIESEL %1", {"S10", "S500"},
     "L", K::consumption, 579, 689, true},
    {"PNEU %1", {"295/80 R22.5", "275/80 R22.5", "215/75 R17.5"},
     "UN", K::consumption, 159000, 289000},
    {"CAFÉ TORRADO E MOÍDO %1", {"PACOTE 500 G", "PACOTE 1 KG"},
     "PCT", K::consumption, 1590, 3290},
    {"KIT DE FERRAMENTAS %1", {"MECÂNICO 110 PEÇAS", "ELETRICISTA 12 PEÇAS"},
     "UN", K::resale, 29900, 89000},
    {"FILTRO DE ÓLEO %1", {"PSL 55", "PSL 140", "PEL 318"},
     "UN", K::resale, 1890, 5900},
    {"PASTILHA DE FREIO %1", {"DIANTEIRA LINHA LEVE", "TRASEIRA LINHA LEVE", "LINHA PESADA"},
     "JG", K::resale, 6900, 38000},
    {"AMORTECEDOR %1", {"DIANTEIRO", "TRASEIRO"},
     "UN", K::resale, 18900, 42000},
    {"BATERIA AUTOMOTIVA %1", {"60 AH", "90 AH", "150 AH"},
     "UN", K::resale, 39900, 129000},
    {"LÂMPADA %1", {"H4 12 V 60/55 W", "H7 12 V 55 W", "LED T10"},
     "UN", K::resale, 890, 6900},
    {"%1", {"TORNO MECÂNICO 2 M ENTRE PONTAS", "COMPRESSOR DE AR DE PARAFUSO 20 HP",
            "EMPILHADEIRA ELÉTRICA 2,5 T", "NOTEBOOK 15,6\" 16 GB SSD 512 GB",
            "AR-CONDICIONADO SPLIT 18.000 BTU", "MÁQUINA DE SOLDA MIG 250 A",
            "CADEIRA GIRATÓRIA ERGONÔMICA"},
     "UN", K::asset, 150000, 6000000},
    {"SERVIÇO DE %1", {"MANUTENÇÃO MECÂNICA", "USINAGEM SOB DESENHO", "CALIBRAÇÃO DE INSTRUMENTOS",
                       "LIMPEZA E CONSERVAÇÃO", "CONSULTORIA TÉCNICA", "TRANSPORTE DE CARGAS"},
     "SV", K::service, 35000, 980000},
    // A name longer than the report's 100 characters.
    {"%1", {"CONJUNTO DE REPARO COMPLETO PARA BOMBA HIDRÁULICA DE ENGRENAGENS, COM JUNTAS, "
            "RETENTORES, ANÉIS O-RING, ROLAMENTOS E BUCHAS DE BRONZE - APLICAÇÃO EM PRENSAS "
            "E INJETORAS"},
     "JG", K::consumption, 89000, 160000},
    {"%1", {"BONIFICAÇÃO COMERCIAL - ABATIMENTO"},
     "UN", K::rebate, 1000, 20000},
};
// clang-format on

struct Sale {
    const char* description;
    const char* unit;
    int price;  // cents
};

// A product's key is its position here, counted from 1. A new entry in the middle shifts the keys
// of those after it, and any new entry takes at least one more draw from the shared Random.
const std::vector<Sale> sales{
    {"BISCOITO ÁGUA E SAL 400 G", "CX", 8900},
    {"MACARRÃO ESPAGUETE 500 G", "FD", 5400},
    {"PÃO DE FORMA INTEGRAL 500 G", "UN", 890},
    {"BOLO DE CHOCOLATE 300 G", "UN", 1290},
    {"SUPORTE METÁLICO PARA PRATELEIRA", "UN", 2390},
    {"GRADE DE PROTEÇÃO 1,00 X 2,00 M", "UN", 35900},
    {"PORTÃO BASCULANTE 3,00 X 2,20 M", "UN", 289000},
    {"ESTRUTURA METÁLICA PARA MEZANINO", "M2", 48000},
    {"FILTRO DE AR LINHA PESADA", "UN", 18900},
    {"PASTILHA DE FREIO DIANTEIRA", "JG", 12900},
    {"ÓLEO DE MOTOR 15W40 1 L", "UN", 3290},
    {"CORREIA DENTADA", "UN", 8900},
};

// A code in [low, high] that `taken` does not hold yet, and now holds.
int freshCode(Random& random, QSet<int>& taken, int low, int high) {
    // Draws again until the code is free, so the range must hold more codes than are ever taken
    // from it; with none left the loop would not end.
    int code = int(random.between(low, high));
    while (taken.contains(code))
        code = int(random.between(low, high));
    taken.insert(code);
    return code;
}

// Codes of the materials in their order, drawn from 1 to 30000. The first two
// raw materials get 20 and 100, codes whose order as text differs from their
// order as numbers.
std::vector<int> materialCodes(Random& random, const std::vector<Material>& materials) {
    // 20 and 100 count as taken from the start, so no draw can hand them out before the second
    // loop assigns them.
    QSet<int> taken{20, 100};
    std::vector<int> codes;
    // Every material draws a code, including the two whose code is replaced below; their drawn
    // codes simply go unused.
    for (size_t i = 0; i < materials.size(); ++i)
        codes.push_back(freshCode(random, taken, 1, 30000));
    int fixed = 0;
    // The first raw material finds fixed at 0 and gets 20, the second finds it at 1 and gets 100,
    // and at 2 the loop stops. With a single raw material only 20 would be used.
    for (size_t i = 0; i < materials.size() && fixed < 2; ++i)
        if (materials[i].kind == MaterialKind::raw) codes[i] = fixed++ == 0 ? 20 : 100;
    return codes;
}

}  // namespace

// Expects registers.materials to be empty: names and units are filled alongside it and later read
// with the same index. Must run before an InvoicePlanner is built on these registers, since the
// planner indexes the materials in its constructor.
void writeMaterials(sqlite3* db, Random& random, Registers& registers) {
    Insert material(db, "KORVA_MAT.MATERIAL", {"CODIGO_MATERIAL", "NOME", "CODIGO_UNIDADE_MEDIDA"});
    std::vector<QString> names;
    std::vector<const char*> units;
    for (const Family& family : families) {
        for (const char* variant : family.variants) {
            Material m;
            m.kind = family.kind;
            m.fractional = family.fractional;
            // Cents times 100 give the ten-thousandths in which unit prices are kept: 690 cents
            // become 69000, or 6.9000.
            m.price = random.between(family.lowPrice, family.highPrice) * 100;
            registers.materials.push_back(m);
            names.push_back(QString::fromUtf8(family.pattern).arg(QString::fromUtf8(variant)));
            units.push_back(family.unit);
        }
    }
    // Codes are given out once the list is complete, because materialCodes looks through the kinds
    // of all materials. That is why the rows are written in a second pass.
    const std::vector<int> codes = materialCodes(random, registers.materials);
    for (size_t i = 0; i < codes.size(); ++i) {
        // The code must also go into the register, as invoice items take their material code from
        // there.
        registers.materials[i].code = codes[i];
        material.row(codes[i], names[i], units[i]);
    }

    Insert product(db, "KORVA_VEN.PRODUTO",
                   {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA"});
    // Products have a set of their own, so a product may share its number with a material but not
    // with another product.
    QSet<int> productCodes;
    int key = 0;
    for (const Sale& sale : sales) {
        // Numeric codes of three to five digits, so that they sort as text
        // differently from as numbers.
        const int code = freshCode(random, productCodes, 100, 20999);
        product.row(++key, QString::number(code), sale.description, sale.unit);
        // Stores the key just written, which return items refer to, and not the code. The price
        // goes from cents to ten-thousandths, as for materials: 890 becomes 89000.
        registers.products.push_back({key, qint64(sale.price) * 100});
    }
}

}  // namespace hostdb::demo
