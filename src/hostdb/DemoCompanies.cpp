// Companies with their logos, and the employees linked to them.
#include <array>

#include "DemoBitmap.h"
#include "DemoDocuments.h"
#include "DemoInsert.h"
#include "DemoRandom.h"
#include "DemoRegisters.h"

namespace hostdb::demo {
namespace {

struct Company {
    const char* name;
    const char* tradeName;
    std::optional<Rgb> logo;
};

// Registered names as the companies file them, some in small letters with
// accents (the report capitalises only a to z).
const std::array companies{
    Company{"Metalúrgica Vale do Aço Ltda", "Vale do Aço", Rgb{0, 84, 166}},
    Company{"Comércio de Peças Paraná Ltda", "Paraná Peças", Rgb{204, 51, 0}},
    Company{"TRANSPORTES SÃO JOÃO S/A", "TRANSJOÃO", Rgb{0, 128, 64}},
    Company{"Agropecuária Três Irmãos Ltda", "Três Irmãos", std::nullopt},
    Company{"INDÚSTRIA DE ALIMENTOS BOA MESA EIRELI", "Boa Mesa", Rgb{153, 0, 153}},
};

constexpr int everyCompany = -1;

struct Employee {
    const char* name;
    const char* userName;        // null: no database account
    std::vector<int> companies;  // {everyCompany}, or none at all
};

// DEMO and ANA are the accounts the database tool creates for the demo.
const std::array employees{
    Employee{"USUÁRIO DE DEMONSTRAÇÃO", "DEMO", {everyCompany}},
    Employee{"ANA PAULA FERREIRA", "ANA", {2}},
    Employee{"CARLOS EDUARDO SOUZA", "CSOUZA", {1, 3}},
    Employee{"MARIA JOSÉ DOS SANTOS", "MJSANTOS", {1}},
    Employee{"JOÃO BATISTA OLIVEIRA", nullptr, {5}},
    Employee{"FERNANDA LIMA COSTA", "FLIMA", {}},
};

}  // namespace

void writeCompanies(sqlite3* db, Random& random, Registers& registers) {
    Insert company(db, "KORVA_FIS.EMPRESA",
                   {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "NOME_FANTASIA", "CGC", "LOGOTIPO"});
    int code = 0;
    for (const Company& c : companies) {
        const std::optional<Blob> logo =
            c.logo ? std::optional(Blob{logoBitmap(*c.logo)}) : std::nullopt;
        company.row(++code, c.name, c.tradeName, cnpj(random), logo);
    }
    registers.companies = code;

    Insert employee(db, "KORVA_RH.FUNCIONARIO", {"CODIGO_FUNCIONARIO", "NOME", "USERNAME"});
    Insert link(db, "KORVA_RH.FUNCIONARIO_EMPRESA", {"CODIGO_EMPRESA", "CODIGO_FUNCIONARIO"});
    int number = 0;
    for (const Employee& e : employees) {
        employee.row(++number, e.name, e.userName);
        for (int c : e.companies) {
            if (c != everyCompany) {
                link.row(c, number);
                continue;
            }
            for (int each = 1; each <= registers.companies; ++each)
                link.row(each, number);
        }
    }
}

}  // namespace hostdb::demo
