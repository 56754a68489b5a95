<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Objetos de Custo</source>
        <translation>Objetos de costo</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de costo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta contable</translation>
    </message>
    <message>
        <source>Bem</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Valor da Conta Contábil</source>
        <translation>Valor cuenta contable</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución financiera</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Cta.:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Total productos</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Dto.</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>Desp. Acessórias</source>
        <translation>Gastos acces.</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Categoria:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Almox.</source>
        <translation>Alm.</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <source>Valor Unit.</source>
        <translation>Valor unit.</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>Valor IPI</translation>
    </message>
    <message>
        <source>Desp. Aces.</source>
        <translation>Gastos acc.</translation>
    </message>
    <message>
        <source>Desc. Nota</source>
        <translation>Desc. fact.</translation>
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
        <translation>Alíc.</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduc.</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de compra</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Control Facturas Entrada</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Nota:</source>
        <translation>Factura:</translation>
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
        <translation>Alícuota:</translation>
    </message>
    <message>
        <source>Imposto:</source>
        <translation>Impuesto:</translation>
    </message>
    <message>
        <source>Isentas:</source>
        <translation>Exentas:</translation>
    </message>
    <message>
        <source>Outras:</source>
        <translation>Otras:</translation>
    </message>
    <message>
        <source>Tributações</source>
        <translation>Tributación</translation>
    </message>
    <message>
        <source>Emissão</source>
        <comment>when the page was printed</comment>
        <translation>Emisión</translation>
    </message>
</context>
<context>
    <name>FilterChecks</name>
    <message>
        <source>Período inicial e/ou final inválido</source>
        <translation>Período inicial y/o final no válido</translation>
    </message>
    <message>
        <source>Período inicial não pode ser maior que o final</source>
        <translation>El período inicial no puede ser posterior al final</translation>
    </message>
    <message>
        <source>Fornecedor inexistente !</source>
        <translation>¡Proveedor inexistente!</translation>
    </message>
    <message>
        <source>Nota inexistente !</source>
        <translation>¡Factura inexistente!</translation>
    </message>
    <message>
        <source>Categoria inexistente !</source>
        <translation>¡Categoría inexistente!</translation>
    </message>
</context>
<context>
    <name>InconsistencyReport</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Inconsistencias de contabilización</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>LookupQueries</name>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Sequencial</source>
        <translation>Secuencial</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Tipo</translation>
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
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Comienza</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Busca el texto en cualquier parte del campo</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Busca el texto al inicio del campo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Busca el texto al final del campo</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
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
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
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
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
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
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Muestra el informe en pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Imprime el informe</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la ventana</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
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
        <translation>Facturas de entrada</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Imprimir notas sem itens</source>
        <translation>Imprimir facturas sin ítems</translation>
    </message>
    <message>
        <source>Código fora dos limites: informe no máximo %L1.</source>
        <translation>Código fuera de rango: introduzca como máximo %L1.</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <comment>period: first day to last day</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Empresa %1 não está entre as empresas do usuário.</source>
        <translation>La empresa %1 no está entre las empresas del usuario.</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Control Facturas Entrada</translation>
    </message>
    <message>
        <source>A biblioteca de relatórios não pôde ser iniciada: %1</source>
        <translation>No se pudo iniciar la biblioteca de informes: %1</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor difiere demasiado de la del equipo local.</translation>
    </message>
    <message>
        <source>O usuário não tem permissão para imprimir este relatório.</source>
        <translation>El usuario no tiene permiso para imprimir este informe.</translation>
    </message>
</context>
<context>
    <name>reporting::ArchiveReader</name>
    <message>
        <source>está danificado (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>está incompleto</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <source>dados após o registro final</source>
        <translation>datos tras el registro final</translation>
    </message>
    <message>
        <source>não é um arquivo de relatório</source>
        <translation>no es un archivo de informe</translation>
    </message>
    <message>
        <source>está na versão %1 do formato, que este programa não lê (lê até a versão %2)</source>
        <translation>está en la versión %1 del formato, que este programa no lee (lee hasta la versión %2)</translation>
    </message>
    <message>
        <source>registro desconhecido %1</source>
        <translation>registro desconocido %1</translation>
    </message>
    <message>
        <source>tamanho de fonte %1</source>
        <translation>tamaño de fuente %1</translation>
    </message>
    <message>
        <source>estilos demais</source>
        <translation>demasiados estilos</translation>
    </message>
    <message>
        <source>estilo repetido</source>
        <translation>estilo repetido</translation>
    </message>
    <message>
        <source>imagem %1 ilegível</source>
        <translation>imagen %1 ilegible</translation>
    </message>
    <message>
        <source>imagem %1 grande demais (%2 × %3 pixels)</source>
        <translation>imagen %1 demasiado grande (%2 × %3 píxeles)</translation>
    </message>
    <message>
        <source>página %1 sem tamanho</source>
        <translation>página %1 sin tamaño</translation>
    </message>
    <message>
        <source>alinhamento %1</source>
        <translation>alineación %1</translation>
    </message>
    <message>
        <source>estilo de texto %1 inexistente</source>
        <translation>estilo de texto %1 inexistente</translation>
    </message>
    <message>
        <source>texto fora da página</source>
        <translation>texto fuera de la página</translation>
    </message>
    <message>
        <source>linha fora da página</source>
        <translation>línea fuera de la página</translation>
    </message>
    <message>
        <source>retângulo fora da página</source>
        <translation>rectángulo fuera de la página</translation>
    </message>
    <message>
        <source>imagem %1 inexistente</source>
        <translation>imagen %1 inexistente</translation>
    </message>
    <message>
        <source>imagem fora da página</source>
        <translation>imagen fuera de la página</translation>
    </message>
    <message>
        <source>operação desconhecida %1</source>
        <translation>operación desconocida %1</translation>
    </message>
    <message>
        <source>índice para a página inexistente %1</source>
        <translation>índice a la página inexistente %1</translation>
    </message>
    <message>
        <source>nível de índice %1</source>
        <translation>nivel de índice %1</translation>
    </message>
    <message>
        <source>contagens finais não conferem</source>
        <translation>los recuentos finales no coinciden</translation>
    </message>
    <message>
        <source>não pode ser aberto (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>reporting::FileError</name>
    <message>
        <source>não pode ser gravado (%1)</source>
        <translation>no se puede grabar (%1)</translation>
    </message>
    <message>
        <source>Arquivo &quot;%1&quot;: %2</source>
        <translation>Archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não pode ser gravado</source>
        <translation>no se puede grabar</translation>
    </message>
    <message>
        <source>já existe e não foi substituído</source>
        <translation>ya existe y no se reemplazó</translation>
    </message>
    <message>
        <source>arquivo ou pasta inexistente</source>
        <translation>archivo o carpeta inexistente</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>o disco está cheio</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>o arquivo ficou grande demais</source>
        <translation>el archivo se volvió demasiado grande</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>hay demasiados enlaces simbólicos en la ruta</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no disco</source>
        <translation>error de lectura o escritura en el disco</translation>
    </message>
    <message>
        <source>há arquivos abertos demais</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>erro %1 do sistema</source>
        <translation>error %1 del sistema</translation>
    </message>
</context>
<context>
    <name>reporting::NoPagesError</name>
    <message>
        <source>O relatório não tem páginas para imprimir.</source>
        <translation>El informe no tiene páginas para imprimir.</translation>
    </message>
    <message>
        <source>O relatório não tem a página %1.</source>
        <translation>El informe no tiene la página %1.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas a partir da página %1.</source>
        <translation>El informe no tiene páginas a partir de la página %1.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas entre a página %1 e a %2.</source>
        <translation>El informe no tiene páginas entre la página %1 y la %2.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>(nenhuma impressora instalada)</source>
        <translation>(ninguna impresora instalada)</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Cópias:</source>
        <translation>Copias:</translation>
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
        <translation>Página actual</translation>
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
        <translation>a</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Imprimir em arquivo</source>
        <translation>Imprimir en archivo</translation>
    </message>
    <message>
        <source>Escolher o arquivo</source>
        <translation>Elegir el archivo</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Arquivo de relatório</source>
        <translation>Archivo de informe</translation>
    </message>
    <message>
        <source>Arquivo de relatório (*.raf)</source>
        <translation>Archivo de informe (*.raf)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.
Deseja substituí-lo?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>La impresora &quot;%1&quot; no pudo imprimir el informe.</translation>
    </message>
</context>
<context>
    <name>reporting::Report</name>
    <message>
        <source>Gerando página %1</source>
        <translation>Generando página %1</translation>
    </message>
    <message>
        <source>Geração interrompida</source>
        <translation>Generación interrumpida</translation>
    </message>
    <message>
        <source>Relatório gerado: 1 página</source>
        <translation>Informe generado: 1 página</translation>
    </message>
    <message>
        <source>Relatório gerado: %1 páginas</source>
        <translation>Informe generado: %1 páginas</translation>
    </message>
</context>
<context>
    <name>reporting::Viewer</name>
    <message>
        <source>Gerando página %1...</source>
        <translation>Generando página %1...</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>Ninguna página</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source> (relatório interrompido)</source>
        <translation> (informe interrumpido)</translation>
    </message>
</context>
<context>
    <name>ui::ColumnGrid</name>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No hay datos para mostrar&gt;</translation>
    </message>
    <message>
        <source>Ajustar largura</source>
        <translation>Ajustar ancho</translation>
    </message>
    <message>
        <source>Ajustar largura (todas as colunas)</source>
        <translation>Ajustar ancho (todas las columnas)</translation>
    </message>
</context>
<context>
    <name>ui::DateEdit</name>
    <message>
        <source>Escolher no calendário (F4)</source>
        <translation>Elegir en el calendario (F4)</translation>
    </message>
    <message>
        <source>Data incompleta: informe dia, mês e ano (dd/mm/aaaa) ou apague a data.</source>
        <translation>Fecha incompleta: introduzca día, mes y año (dd/mm/aaaa) o borre la fecha.</translation>
    </message>
    <message>
        <source>A data %1 não existe. Informe uma data válida (dd/mm/aaaa).</source>
        <translation>La fecha %1 no existe. Introduzca una fecha válida (dd/mm/aaaa).</translation>
    </message>
</context>
</TS>
