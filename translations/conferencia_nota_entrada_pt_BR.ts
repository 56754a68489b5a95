<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DatabaseHelpers</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
</context>
<context>
    <name>EntryInvoiceReport</name>
    <message>
        <source>Usuário: </source>
        <translation>Usuário: </translation>
    </message>
    <message>
        <source>Objetos de Custo</source>
        <translation>Objetos de Custo</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Custo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Conta Contábil</translation>
    </message>
    <message>
        <source>Bem</source>
        <translation>Bem</translation>
    </message>
    <message>
        <source>Valor da Conta Contábil</source>
        <translation>Valor da Conta Contábil</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribuição Financeira</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Fornecedor:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Fone:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agência:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota Entrada</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emissão</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Total Produtos</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Frete</translation>
    </message>
    <message>
        <source>Desp. Acessórias</source>
        <translation>Desp. Acessórias</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Categoria:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Almox.</source>
        <translation>Almox.</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Qtde.</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Valor Unit.</source>
        <translation>Valor Unit.</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>Valor IPI</translation>
    </message>
    <message>
        <source>Desp. Aces.</source>
        <translation>Desp. Aces.</translation>
    </message>
    <message>
        <source>Desc. Nota</source>
        <translation>Desc. Nota</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>CST</source>
        <translation>CST</translation>
    </message>
    <message>
        <source>Aliq.</source>
        <translation>Aliq.</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Redução</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Ordem Compra</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Conferência Notas Entrada</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Nota:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Alíquota:</source>
        <translation>Alíquota:</translation>
    </message>
    <message>
        <source>Imposto:</source>
        <translation>Imposto:</translation>
    </message>
    <message>
        <source>Isentas:</source>
        <translation>Isentas:</translation>
    </message>
    <message>
        <source>Outras:</source>
        <translation>Outras:</translation>
    </message>
    <message>
        <source>Tributações</source>
        <translation>Tributações</translation>
    </message>
    <message>
        <source>Emissão</source>
        <comment>when the page was printed</comment>
        <translation>Emissão</translation>
    </message>
</context>
<context>
    <name>FilterChecks</name>
    <message>
        <source>Período inicial e/ou final inválido</source>
        <translation>Período inicial e/ou final inválido</translation>
    </message>
    <message>
        <source>Período inicial não pode ser maior que o final</source>
        <translation>Período inicial não pode ser maior que o final</translation>
    </message>
    <message>
        <source>Fornecedor inexistente !</source>
        <translation>Fornecedor inexistente !</translation>
    </message>
    <message>
        <source>Nota inexistente !</source>
        <translation>Nota inexistente !</translation>
    </message>
    <message>
        <source>Categoria inexistente !</source>
        <translation>Categoria inexistente !</translation>
    </message>
</context>
<context>
    <name>InconsistencyReport</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relação Inconsistências Contabilização</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emissão:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pag.:</translation>
    </message>
</context>
<context>
    <name>LookupQueries</name>
    <message>
        <source>Razão Social</source>
        <translation>Razão Social</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Sequencial</source>
        <translation>Sequencial</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>SearchControls</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Maiúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idêntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar informações técnicas</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Inserir um Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Pesquisa </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Pesquisa:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera o conteúdo do campo para executar a pesquisa</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera o início do campo para executar a pesquisa</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera o final do campo para executar a pesquisa</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Erro no filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Pesquisa </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Pesquisa </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza um registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Pesquisa </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza um registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inativos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Selecionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Inverter Seleção</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir o relatório</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginação</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir para a página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Largura da Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Inteira</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamanho Normal</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir para página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Relatorio</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Exibe o relatório no vídeo</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Imprime o relatório</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Fecha a tela</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistências Contábeis</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir o relatório</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <comment>period: first day to last day</comment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Conferencia_Nota_Entrada</name>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>Notas Entrada</source>
        <translation>Notas Entrada</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Imprimir notas sem itens</source>
        <translation>Imprimir notas sem itens</translation>
    </message>
    <message>
        <source>Código fora dos limites: informe no máximo %L1.</source>
        <translation>Código fora dos limites: informe no máximo %L1.</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <comment>period: first day to last day</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Empresa %1 não está entre as empresas do usuário.</source>
        <translation>Empresa %1 não está entre as empresas do usuário.</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Fechar a tela</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Conferência Notas Entrada</translation>
    </message>
    <message>
        <source>A biblioteca de relatórios não pôde ser iniciada: %1</source>
        <translation>A biblioteca de relatórios não pôde ser iniciada: %1</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Data/hora do servidor é muito diferente do computador local.</translation>
    </message>
    <message>
        <source>O usuário não tem permissão para imprimir este relatório.</source>
        <translation>O usuário não tem permissão para imprimir este relatório.</translation>
    </message>
</context>
<context>
    <name>reporting::ArchiveReader</name>
    <message>
        <source>está danificado (%1)</source>
        <translation>está danificado (%1)</translation>
    </message>
    <message>
        <source>está incompleto</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <source>dados após o registro final</source>
        <translation>dados após o registro final</translation>
    </message>
    <message>
        <source>não é um arquivo de relatório</source>
        <translation>não é um arquivo de relatório</translation>
    </message>
    <message>
        <source>está na versão %1 do formato, que este programa não lê (lê até a versão %2)</source>
        <translation>está na versão %1 do formato, que este programa não lê (lê até a versão %2)</translation>
    </message>
    <message>
        <source>registro desconhecido %1</source>
        <translation>registro desconhecido %1</translation>
    </message>
    <message>
        <source>tamanho de fonte %1</source>
        <translation>tamanho de fonte %1</translation>
    </message>
    <message>
        <source>estilos demais</source>
        <translation>estilos demais</translation>
    </message>
    <message>
        <source>estilo repetido</source>
        <translation>estilo repetido</translation>
    </message>
    <message>
        <source>imagem %1 ilegível</source>
        <translation>imagem %1 ilegível</translation>
    </message>
    <message>
        <source>imagem %1 grande demais (%2 × %3 pixels)</source>
        <translation>imagem %1 grande demais (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>página %1 sem tamanho</source>
        <translation>página %1 sem tamanho</translation>
    </message>
    <message>
        <source>alinhamento %1</source>
        <translation>alinhamento %1</translation>
    </message>
    <message>
        <source>estilo de texto %1 inexistente</source>
        <translation>estilo de texto %1 inexistente</translation>
    </message>
    <message>
        <source>texto fora da página</source>
        <translation>texto fora da página</translation>
    </message>
    <message>
        <source>linha fora da página</source>
        <translation>linha fora da página</translation>
    </message>
    <message>
        <source>retângulo fora da página</source>
        <translation>retângulo fora da página</translation>
    </message>
    <message>
        <source>imagem %1 inexistente</source>
        <translation>imagem %1 inexistente</translation>
    </message>
    <message>
        <source>imagem fora da página</source>
        <translation>imagem fora da página</translation>
    </message>
    <message>
        <source>operação desconhecida %1</source>
        <translation>operação desconhecida %1</translation>
    </message>
    <message>
        <source>índice para a página inexistente %1</source>
        <translation>índice para a página inexistente %1</translation>
    </message>
    <message>
        <source>nível de índice %1</source>
        <translation>nível de índice %1</translation>
    </message>
    <message>
        <source>contagens finais não conferem</source>
        <translation>contagens finais não conferem</translation>
    </message>
    <message>
        <source>não pode ser aberto (%1)</source>
        <translation>não pode ser aberto (%1)</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>reporting::FileError</name>
    <message>
        <source>não pode ser gravado (%1)</source>
        <translation>não pode ser gravado (%1)</translation>
    </message>
    <message>
        <source>Arquivo &quot;%1&quot;: %2</source>
        <translation>Arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não pode ser gravado</source>
        <translation>não pode ser gravado</translation>
    </message>
    <message>
        <source>já existe e não foi substituído</source>
        <translation>já existe e não foi substituído</translation>
    </message>
    <message>
        <source>arquivo ou pasta inexistente</source>
        <translation>arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>o disco está cheio</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>o arquivo ficou grande demais</source>
        <translation>o arquivo ficou grande demais</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>há links simbólicos demais no caminho</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no disco</source>
        <translation>erro de leitura ou gravação no disco</translation>
    </message>
    <message>
        <source>há arquivos abertos demais</source>
        <translation>há arquivos abertos demais</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>o arquivo já existe</translation>
    </message>
    <message>
        <source>erro %1 do sistema</source>
        <translation>erro %1 do sistema</translation>
    </message>
</context>
<context>
    <name>reporting::NoPagesError</name>
    <message>
        <source>O relatório não tem páginas para imprimir.</source>
        <translation>O relatório não tem páginas para imprimir.</translation>
    </message>
    <message>
        <source>O relatório não tem a página %1.</source>
        <translation>O relatório não tem a página %1.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas a partir da página %1.</source>
        <translation>O relatório não tem páginas a partir da página %1.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas entre a página %1 e a %2.</source>
        <translation>O relatório não tem páginas entre a página %1 e a %2.</translation>
    </message>
</context>
<context>
    <name>reporting::Pager</name>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>reporting::PrintDialog</name>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>(nenhuma impressora instalada)</source>
        <translation>(nenhuma impressora instalada)</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Cópias:</source>
        <translation>Cópias:</translation>
    </message>
    <message>
        <source>Intervalo de páginas</source>
        <translation>Intervalo de páginas</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Página atual</source>
        <translation>Página atual</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>até</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Imprimir em arquivo</source>
        <translation>Imprimir em arquivo</translation>
    </message>
    <message>
        <source>Escolher o arquivo</source>
        <translation>Escolher o arquivo</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Arquivo de relatório</source>
        <translation>Arquivo de relatório</translation>
    </message>
    <message>
        <source>Arquivo de relatório (*.raf)</source>
        <translation>Arquivo de relatório (*.raf)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.
Deseja substituí-lo?</source>
        <translation>O arquivo %1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>reporting::PrinterJobDevice</name>
    <message>
        <source>A impressora &quot;%1&quot; não pôde imprimir o relatório.</source>
        <translation>A impressora &quot;%1&quot; não pôde imprimir o relatório.</translation>
    </message>
</context>
<context>
    <name>reporting::Report</name>
    <message>
        <source>Gerando página %1</source>
        <translation>Gerando página %1</translation>
    </message>
    <message>
        <source>Geração interrompida</source>
        <translation>Geração interrompida</translation>
    </message>
    <message>
        <source>Relatório gerado: 1 página</source>
        <translation>Relatório gerado: 1 página</translation>
    </message>
    <message>
        <source>Relatório gerado: %1 páginas</source>
        <translation>Relatório gerado: %1 páginas</translation>
    </message>
</context>
<context>
    <name>reporting::Viewer</name>
    <message>
        <source>Gerando página %1...</source>
        <translation>Gerando página %1...</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>Nenhuma página</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source> (relatório interrompido)</source>
        <translation> (relatório interrompido)</translation>
    </message>
</context>
<context>
    <name>ui::ColumnGrid</name>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;Nenhum dado para exibir&gt;</translation>
    </message>
    <message>
        <source>Ajustar largura</source>
        <translation>Ajustar largura</translation>
    </message>
    <message>
        <source>Ajustar largura (todas as colunas)</source>
        <translation>Ajustar largura (todas as colunas)</translation>
    </message>
</context>
<context>
    <name>ui::DateEdit</name>
    <message>
        <source>Escolher no calendário (F4)</source>
        <translation>Escolher no calendário (F4)</translation>
    </message>
    <message>
        <source>Data incompleta: informe dia, mês e ano (dd/mm/aaaa) ou apague a data.</source>
        <translation>Data incompleta: informe dia, mês e ano (dd/mm/aaaa) ou apague a data.</translation>
    </message>
    <message>
        <source>A data %1 não existe. Informe uma data válida (dd/mm/aaaa).</source>
        <translation>A data %1 não existe. Informe uma data válida (dd/mm/aaaa).</translation>
    </message>
</context>
</TS>
