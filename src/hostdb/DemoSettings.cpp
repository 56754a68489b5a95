/*
 * Writes the single configuration row and a fixed list of error messages in the user's language.
 * Nothing here depends on chance or on the number of invoices, so each demo gets the same rows.
 */
#include "DemoSettings.h"

#include <array>

#include "DemoInsert.h"

namespace hostdb::demo {
namespace {

// One row of the message table, the code being what a message is looked up by.
struct Message {
    int code;
    const char* text;
};

// Adjacent literals join into one text, so a space is needed at the end of a piece that continues
// a sentence. The \n inside a text is stored as a real line break.
const std::array messages{
    Message{1,
            "Já existe um registro com estas informações.\n"
            "Verifique os dados digitados e tente novamente."},
    Message{904,
            "A consulta se refere a um campo que não existe no banco de dados.\n"
            "Entre em contato com o suporte do sistema."},
    Message{942,
            "Uma tabela necessária não foi encontrada no banco de dados. "
            "Entre em contato com o suporte do sistema."},
    Message{1400,
            "Um campo obrigatório não foi preenchido.\n"
            "Preencha todos os campos obrigatórios e tente novamente."},
    Message{1476, "Ocorreu uma divisão por zero no cálculo. Verifique os valores informados."},
    Message{2291,
            "O código informado não está cadastrado.\n"
            "Verifique o cadastro correspondente antes de continuar."},
    Message{2292,
            "Este registro não pode ser excluído porque está sendo usado em outros "
            "lançamentos."},
};

}  // namespace

void writeSettings(sqlite3* db) {
    // The distribution is printed, read from the payable titles' cost lines
    // (no date from which invoices carry cost lines of their own).
    Insert config(
        db, "KORVA.CONFIG_KORVA",
        {"CODIGO_CONFIG", "NOME_SISTEMA", "UTILIZA_OBJETO_CUSTO_ENTRADA", "DATA_SISTEMA_CUSTO_NE"});
    // Values pair with the columns above by position: 0 for the third, and nullopt leaves the date
    // unset.
    config.row(1, "KORVA Gestão Empresarial", 0, std::nullopt);

    // Each code may appear once in the list, so that an error has one wording.
    Insert message(db, "KORVA.MENSAGEM_ERRO", {"CODIGO_ERRO", "MENSAGEM"});
    for (const Message& m : messages)
        message.row(m.code, m.text);
}

}  // namespace hostdb::demo
