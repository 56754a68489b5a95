// Suppliers with their bank details, and customers.
#include <QStringList>
#include <array>

#include "DemoDocuments.h"
#include "DemoInsert.h"
#include "DemoRandom.h"
#include "DemoRegisters.h"

namespace hostdb::demo {
namespace {

// The literals are UTF-8, which is why their uses go through QString::fromUtf8. With 16 trades, 18
// names and 6 suffixes there are 1728 different supplier names.
const std::array trades{"FERRAGENS",   "DISTRIBUIDORA",       "COMERCIAL",     "INDÚSTRIA",
                        "METALÚRGICA", "AUTO PEÇAS",          "PAPELARIA",     "MADEIREIRA",
                        "QUÍMICA",     "EMBALAGENS",          "ROLAMENTOS",    "TORNEARIA",
                        "INFORMÁTICA", "MATERIAIS ELÉTRICOS", "LUBRIFICANTES", "AÇOS E METAIS"};
const std::array names{"SÃO JORGE",    "SANTA LUZIA",     "OLIVEIRA",     "ALMEIDA",    "PARANÁ",
                       "BANDEIRANTES", "NOVA ERA",        "TRÊS PODERES", "GUARANI",    "IGUAÇU",
                       "AURORA",       "CRUZEIRO DO SUL", "PIONEIRA",     "SERRA AZUL", "ITAIPU",
                       "VITÓRIA",      "CONCÓRDIA",       "PRIMAVERA"};
const std::array suffixes{"LTDA", "LTDA ME", "S/A", "EIRELI", "LTDA EPP", "& CIA LTDA"};

const std::array streets{
    "RUA XV DE NOVEMBRO",    "AV. BRASIL",           "RUA DAS PALMEIRAS",    "RODOVIA BR-277 KM",
    "AV. PRESIDENTE VARGAS", "RUA MARECHAL DEODORO", "RUA JOÃO NEGRÃO",      "AV. SETE DE SETEMBRO",
    "RUA DOS ANDRADAS",      "ALAMEDA DOS IPÊS",     "RUA CÂNDIDO DE ABREU", "AV. DAS INDÚSTRIAS"};

const std::array banks{1, 33, 104, 237, 341, 748, 756};

const std::array firstNames{"JOSÉ",    "MARIA",   "ANTÔNIO",  "FRANCISCA", "JOÃO",   "ANA",
                            "LUIZ",    "ADRIANA", "CARLOS",   "JULIANA",   "MÁRCIA", "PAULO",
                            "LUCIANA", "SÉRGIO",  "PATRÍCIA", "RAIMUNDO"};
const std::array surnames{"DA SILVA",  "DOS SANTOS", "PEREIRA",   "ALVES",  "FERREIRA",
                          "RODRIGUES", "GONÇALVES",  "CONCEIÇÃO", "ARAÚJO", "RIBEIRO",
                          "CARVALHO",  "GOMES",      "MARTINS",   "LOPES",  "BRANDÃO"};
// Customer companies draw one of these with a name and a suffix independently each time, so two
// customers may share a name, unlike suppliers below the 1728 limit.
const std::array shops{"MERCADO", "SUPERMERCADO", "PADARIA",    "RESTAURANTE",
                       "EMPÓRIO", "ATACADÃO",     "LANCHONETE", "AÇOUGUE"};

// Every trade, name and suffix combined once, in an order of the seed's.
QStringList supplierNames(Random& random) {
    QStringList all;
    for (const char* trade : trades)
        for (const char* name : names)
            for (const char* suffix : suffixes)
                all += QStringLiteral("%1 %2 %3")
                           .arg(QString::fromUtf8(trade), QString::fromUtf8(name),
                                QString::fromUtf8(suffix));
    // Shuffling the full list and reading it from the front gives distinct names without having to
    // remember which were used.
    random.shuffle(all);
    return all;
}

// An X comes up one time in ten, otherwise a digit from 0 to 9. The result is text because of the
// X.
QString checkDigit(Random& random) {
    return random.percent(10) ? QStringLiteral("X") : QString::number(random.below(10));
}

// One address in twelve or so has no number and says S/N, so the column must be treated as text.
QString number(Random& random) {
    return random.percent(8) ? QStringLiteral("S/N") : QString::number(random.between(1, 4999));
}

// A default-constructed Bank stands for a supplier without bank details: both optionals are unset
// and the strings are empty.
struct Bank {
    std::optional<int> bank;
    std::optional<int> agency;
    QString agencyDigit;  // empty: none (NULL)
    QString account;
    QString accountDigit;
};

// Supplier 1 has both check digits and supplier 2 neither; the others are
// drawn, some without a bank at all.
Bank bankOf(Random& random, int supplier) {
    // The supplier test comes first, so suppliers 1 and 2 get a bank whatever the seed and use up
    // no draw here.
    if (supplier > 2 && random.percent(15)) return {};
    Bank bank;
    bank.bank = random.pick(banks);
    bank.agency = int(random.between(100, 9999));
    bank.account = QString::number(random.between(10000, 99999999));
    // Supplier 1 is settled by the first test and supplier 2 fails both, so neither depends on
    // chance. The account digit follows the same pattern with its own draw, so a supplier can have
    // one digit without the other.
    const bool agencyDigit = supplier == 1 || (supplier > 2 && random.percent(60));
    if (agencyDigit) bank.agencyDigit = checkDigit(random);
    const bool accountDigit = supplier == 1 || (supplier > 2 && random.percent(70));
    if (accountDigit) bank.accountDigit = checkDigit(random);
    return bank;
}

// Each random value gets its own statement before the row is written. C++ does not fix the order
// in which function arguments are evaluated, so drawing inside the row call could give different
// data for the same seed on another compiler.
void writeSuppliers(sqlite3* db, Random& random, int count) {
    Insert supplier(db, "KORVA_MAT.FORNECEDOR",
                    {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL", "CGC", "ENDERECO", "NUMERO", "FONE",
                     "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA",
                     "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_CORRENTE", "ATIVO"});
    // This local list hides the array of the same name above; inside this function the name means
    // the finished supplier names.
    const QStringList names = supplierNames(random);
    for (int code = 1; code <= count; ++code) {
        const QString document = cnpj(random);
        const QString street = QString::fromUtf8(random.pick(streets));
        // Two kinds of missing number occur: an empty string three times in a hundred, and
        // otherwise S/N when number() draws it.
        const QString streetNumber = random.percent(3) ? QString() : number(random);
        const QString phoneNumber = random.percent(5) ? QString() : phone(random);
        const Bank bank = bankOf(random, code);
        const int active = random.percent(95) ? 1 : 0;
        // The remainder keeps the index inside the list, so names start repeating from supplier
        // 1729, which takes the name of supplier 1. Values follow the order of the column list
        // above.
        supplier.row(code, names[(code - 1) % names.size()], document, street, streetNumber,
                     phoneNumber, bank.bank, bank.agency, bank.agencyDigit, bank.account,
                     bank.accountDigit, active);
    }
}

void writeCustomers(sqlite3* db, Random& random, int count) {
    Insert customer(db, "KORVA_FIN.CLIENTE",
                    {"CODIGO_CLIENTE", "RAZAO_SOCIAL", "CGC", "ENDERECO", "NUMERO", "FONE"});
    for (int code = 1; code <= count; ++code) {
        // The name grows by one statement per draw for the same reason as in writeSuppliers: the
        // operands of a single + expression have no fixed evaluation order. The kind of document
        // follows the kind of customer, cpf for a person and cnpj for a company.
        QString name;
        QString document;
        if (random.percent(40)) {  // a person
            name = QString::fromUtf8(random.pick(firstNames));
            name += u' ' + QString::fromUtf8(random.pick(surnames));
            document = cpf(random);
        } else {
            name = QString::fromUtf8(random.pick(shops));
            name += u' ' + QString::fromUtf8(random.pick(names));
            name += u' ' + QString::fromUtf8(random.pick(suffixes));
            document = cnpj(random);
        }
        const QString street = QString::fromUtf8(random.pick(streets));
        const QString streetNumber = number(random);
        const QString phoneNumber = phone(random);
        customer.row(code, name, document, street, streetNumber, phoneNumber);
    }
}

}  // namespace

// Codes run from 1 to these counts, so storing the counts is enough for invoices to refer to
// partners. Integer division adds one supplier per 50 invoices and one customer per 100: 1000
// invoices give 60 and 30, while 49 still give 40 and 20. Both writers share one random sequence,
// so swapping them changes the data of a given seed.
void writePartners(sqlite3* db, Random& random, Registers& registers, int invoices) {
    registers.suppliers = 40 + invoices / 50;
    registers.customers = 20 + invoices / 100;
    writeSuppliers(db, random, registers.suppliers);
    writeCustomers(db, random, registers.customers);
}

}  // namespace hostdb::demo
