<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DatabaseHelpers</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
<context>
    <name>EntryInvoiceReport</name>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Objetos de Custo</source>
        <translation>Cost objects</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost object</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger account</translation>
    </message>
    <message>
        <source>Bem</source>
        <translation>Asset</translation>
    </message>
    <message>
        <source>Valor da Conta Contábil</source>
        <translation>Account amount</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial distribution</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Acct.:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Goods total</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Desp. Acessórias</source>
        <translation>Other charges</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total value</translation>
    </message>
    <message>
        <source>Categoria:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Almox.</source>
        <translation>Whse.</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Unit.</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>IPI value</translation>
    </message>
    <message>
        <source>Desp. Aces.</source>
        <translation>Other chg.</translation>
    </message>
    <message>
        <source>Desc. Nota</source>
        <translation>Inv. disc.</translation>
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
        <translation>Rate</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduct.</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase order</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Incoming Invoice Check</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Nota:</source>
        <translation>Invoice:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Alíquota:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Imposto:</source>
        <translation>Tax:</translation>
    </message>
    <message>
        <source>Isentas:</source>
        <translation>Exempt:</translation>
    </message>
    <message>
        <source>Outras:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Tributações</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Emissão</source>
        <comment>when the page was printed</comment>
        <translation>Printed</translation>
    </message>
</context>
<context>
    <name>FilterChecks</name>
    <message>
        <source>Período inicial e/ou final inválido</source>
        <translation>Invalid start and/or end of the period</translation>
    </message>
    <message>
        <source>Período inicial não pode ser maior que o final</source>
        <translation>The start of the period cannot be after its end</translation>
    </message>
    <message>
        <source>Fornecedor inexistente !</source>
        <translation>Supplier not found!</translation>
    </message>
    <message>
        <source>Nota inexistente !</source>
        <translation>Invoice not found!</translation>
    </message>
    <message>
        <source>Categoria inexistente !</source>
        <translation>Category not found!</translation>
    </message>
</context>
<context>
    <name>InconsistencyReport</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>LookupQueries</name>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sequencial</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>SearchControls</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lowercase</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches for the text anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches for the text at the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches for the text at the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose a status, &quot;Active&quot; or &quot;Inactive&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the window</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <comment>period: first day to last day</comment>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Conferencia_Nota_Entrada</name>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Notas Entrada</source>
        <translation>Incoming Invoices</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Imprimir notas sem itens</source>
        <translation>Print invoices without items</translation>
    </message>
    <message>
        <source>Código fora dos limites: informe no máximo %L1.</source>
        <translation>Code out of range: enter at most %L1.</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <comment>period: first day to last day</comment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Empresa %1 não está entre as empresas do usuário.</source>
        <translation>Company %1 is not among the user&apos;s companies.</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Incoming Invoice Check</translation>
    </message>
    <message>
        <source>A biblioteca de relatórios não pôde ser iniciada: %1</source>
        <translation>The report library could not be started: %1</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date and time differ too much from this computer&apos;s.</translation>
    </message>
    <message>
        <source>O usuário não tem permissão para imprimir este relatório.</source>
        <translation>The user is not allowed to print this report.</translation>
    </message>
</context>
<context>
    <name>reporting::ArchiveReader</name>
    <message>
        <source>está danificado (%1)</source>
        <translation>is damaged (%1)</translation>
    </message>
    <message>
        <source>está incompleto</source>
        <translation>is incomplete</translation>
    </message>
    <message>
        <source>dados após o registro final</source>
        <translation>data after the final record</translation>
    </message>
    <message>
        <source>não é um arquivo de relatório</source>
        <translation>is not a report archive</translation>
    </message>
    <message>
        <source>está na versão %1 do formato, que este programa não lê (lê até a versão %2)</source>
        <translation>is in version %1 of the format, which this program cannot read (it reads up to version %2)</translation>
    </message>
    <message>
        <source>registro desconhecido %1</source>
        <translation>unknown record %1</translation>
    </message>
    <message>
        <source>tamanho de fonte %1</source>
        <translation>font size %1</translation>
    </message>
    <message>
        <source>estilos demais</source>
        <translation>too many styles</translation>
    </message>
    <message>
        <source>estilo repetido</source>
        <translation>repeated style</translation>
    </message>
    <message>
        <source>imagem %1 ilegível</source>
        <translation>unreadable image %1</translation>
    </message>
    <message>
        <source>imagem %1 grande demais (%2 × %3 pixels)</source>
        <translation>image %1 too large (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>página %1 sem tamanho</source>
        <translation>page %1 without a size</translation>
    </message>
    <message>
        <source>alinhamento %1</source>
        <translation>alignment %1</translation>
    </message>
    <message>
        <source>estilo de texto %1 inexistente</source>
        <translation>text style %1 does not exist</translation>
    </message>
    <message>
        <source>texto fora da página</source>
        <translation>text outside the page</translation>
    </message>
    <message>
        <source>linha fora da página</source>
        <translation>line outside the page</translation>
    </message>
    <message>
        <source>retângulo fora da página</source>
        <translation>rectangle outside the page</translation>
    </message>
    <message>
        <source>imagem %1 inexistente</source>
        <translation>image %1 does not exist</translation>
    </message>
    <message>
        <source>imagem fora da página</source>
        <translation>image outside the page</translation>
    </message>
    <message>
        <source>operação desconhecida %1</source>
        <translation>unknown operation %1</translation>
    </message>
    <message>
        <source>índice para a página inexistente %1</source>
        <translation>outline entry for the missing page %1</translation>
    </message>
    <message>
        <source>nível de índice %1</source>
        <translation>outline level %1</translation>
    </message>
    <message>
        <source>contagens finais não conferem</source>
        <translation>the final counts do not match</translation>
    </message>
    <message>
        <source>não pode ser aberto (%1)</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>is not a regular file</translation>
    </message>
</context>
<context>
    <name>reporting::FileError</name>
    <message>
        <source>não pode ser gravado (%1)</source>
        <translation>cannot be written (%1)</translation>
    </message>
    <message>
        <source>Arquivo &quot;%1&quot;: %2</source>
        <translation>File &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não pode ser gravado</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <source>já existe e não foi substituído</source>
        <translation>already exists and was not replaced</translation>
    </message>
    <message>
        <source>arquivo ou pasta inexistente</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>o disco está cheio</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>o arquivo ficou grande demais</source>
        <translation>the file grew too large</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no disco</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>há arquivos abertos demais</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>the file exists already</translation>
    </message>
    <message>
        <source>erro %1 do sistema</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>reporting::NoPagesError</name>
    <message>
        <source>O relatório não tem páginas para imprimir.</source>
        <translation>The report has no pages to print.</translation>
    </message>
    <message>
        <source>O relatório não tem a página %1.</source>
        <translation>The report has no page %1.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas a partir da página %1.</source>
        <translation>The report has no pages from page %1 on.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas entre a página %1 e a %2.</source>
        <translation>The report has no pages between page %1 and page %2.</translation>
    </message>
</context>
<context>
    <name>reporting::Pager</name>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>reporting::PrintDialog</name>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>(nenhuma impressora instalada)</source>
        <translation>(no printer installed)</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Cópias:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Intervalo de páginas</source>
        <translation>Page range</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Página atual</source>
        <translation>Current page</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>de</source>
        <translation>from</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Imprimir em arquivo</source>
        <translation>Print to file</translation>
    </message>
    <message>
        <source>Escolher o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Arquivo de relatório</source>
        <translation>Report archive</translation>
    </message>
    <message>
        <source>Arquivo de relatório (*.raf)</source>
        <translation>Report archive (*.raf)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.
Deseja substituí-lo?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>reporting::PrinterJobDevice</name>
    <message>
        <source>A impressora &quot;%1&quot; não pôde imprimir o relatório.</source>
        <translation>The printer &quot;%1&quot; could not print the report.</translation>
    </message>
</context>
<context>
    <name>reporting::Report</name>
    <message>
        <source>Gerando página %1</source>
        <translation>Generating page %1</translation>
    </message>
    <message>
        <source>Geração interrompida</source>
        <translation>Generation stopped</translation>
    </message>
    <message>
        <source>Relatório gerado: 1 página</source>
        <translation>Report generated: 1 page</translation>
    </message>
    <message>
        <source>Relatório gerado: %1 páginas</source>
        <translation>Report generated: %1 pages</translation>
    </message>
</context>
<context>
    <name>reporting::Viewer</name>
    <message>
        <source>Gerando página %1...</source>
        <translation>Generating page %1...</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>No pages</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source> (relatório interrompido)</source>
        <translation> (report stopped)</translation>
    </message>
</context>
<context>
    <name>ui::ColumnGrid</name>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <source>Ajustar largura</source>
        <translation>Best fit</translation>
    </message>
    <message>
        <source>Ajustar largura (todas as colunas)</source>
        <translation>Best fit (all columns)</translation>
    </message>
</context>
<context>
    <name>ui::DateEdit</name>
    <message>
        <source>Escolher no calendário (F4)</source>
        <translation>Pick from the calendar (F4)</translation>
    </message>
    <message>
        <source>Data incompleta: informe dia, mês e ano (dd/mm/aaaa) ou apague a data.</source>
        <translation>Incomplete date: enter day, month and year (dd/mm/yyyy) or clear the date.</translation>
    </message>
    <message>
        <source>A data %1 não existe. Informe uma data válida (dd/mm/aaaa).</source>
        <translation>The date %1 does not exist. Enter a valid date (dd/mm/yyyy).</translation>
    </message>
</context>
</TS>
