<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>host</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Sistema ERP</source>
        <translation>ERP system</translation>
    </message>
    <message>
        <source>O banco de demonstração foi criado em %1.

</source>
        <translation>The demo database was created in %1.

</translation>
    </message>
    <message>
        <source>As contas DEMO e ANA têm a senha %1; defina %2 com ela nas próximas execuções.
</source>
        <translation>The accounts DEMO and ANA have the password %1; set %2 to it for later runs.
</translation>
    </message>
    <message>
        <source>O papel %1 tem a senha %2; defina %3 com ela para habilitar o papel.
</source>
        <translation>The role %1 has the password %2; set %3 to it to enable the role.
</translation>
    </message>
    <message>
        <source>
Esta mensagem não será mostrada de novo.</source>
        <translation>
This message is not shown again.</translation>
    </message>
    <message>
        <source>Banco de demonstração</source>
        <translation>Demo database</translation>
    </message>
    <message>
        <source>Não foi possível entrar em %1 como %2:
%3</source>
        <translation>Cannot log in to %1 as %2:
%3</translation>
    </message>
    <message>
        <source>
Um banco de demonstração incompleto pode ser apagado; a próxima execução cria outro.</source>
        <translation>
An incomplete demo database can be deleted; the next run makes a new one.</translation>
    </message>
    <message>
        <source>
Defina %1 com a senha da conta.</source>
        <translation>
Set %1 to the account&apos;s password.</translation>
    </message>
    <message>
        <source>
Um banco de demonstração cuja senha se perdeu pode ser apagado; a próxima execução cria outro.</source>
        <translation>
A demo database whose password is lost can be deleted; the next run makes a new one.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a sessão em %1:
%2</source>
        <translation>Cannot prepare the session on %1:
%2</translation>
    </message>
    <message>
        <source>
Defina %1 com a senha do papel %2, que dá acesso às tabelas e rotinas do sistema.</source>
        <translation>
Set %1 to the password of the role %2, which grants the host&apos;s tables and routines.</translation>
    </message>
    <message>
        <source>Não foi possível criar o banco de demonstração:
%1</source>
        <translation>Cannot create the demo database:
%1</translation>
    </message>
    <message>
        <source>O arquivo de banco de dados %1 não existe.</source>
        <translation>The database file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1
Usuário %2 · empresa %3 · idioma %4</source>
        <translation>%1
User %2 · company %3 · language %4</translation>
    </message>
    <message>
        <source>Não foi possível salvar a imagem da janela do relatório em %1.</source>
        <translation>Cannot save a picture of the report window to %1.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo de relatórios %1:
%2</source>
        <translation>Cannot load the report plug-in %1:
%2</translation>
    </message>
    <message>
        <source>O módulo de relatórios %1 não exporta %2.</source>
        <translation>The report plug-in %1 does not export %2.</translation>
    </message>
    <message>
        <source>Um erro desconhecido encerrou %1.</source>
        <translation>An unknown error left %1.</translation>
    </message>
    <message>
        <source>%1 páginas montadas</source>
        <translation>%1 pages laid out</translation>
    </message>
    <message>
        <source>Nenhuma nota de entrada atende aos filtros; %1 foi gravado sem notas.</source>
        <translation>No entry invoice matches the filters; %1 was written without invoices.</translation>
    </message>
    <message>
        <source>Gravado %1 (1 página).</source>
        <translation>Wrote %1 (1 page).</translation>
    </message>
    <message>
        <source>Gravado %1 (%2 páginas).</source>
        <translation>Wrote %1 (%2 pages).</translation>
    </message>
    <message>
        <source>Interrompido: %1 não foi gravado.</source>
        <translation>Stopped: %1 was not written.</translation>
    </message>
    <message>
        <source>%1 não foi gravado.</source>
        <translation>%1 was not written.</translation>
    </message>
    <message>
        <source>o banco de demonstração %1 foi criado com senhas geradas que não podem ser mostradas aqui; defina %2 antes da primeira execução para escolhê-las</source>
        <translation>made the demo database %1 with generated passwords that cannot be shown here; set %2 before the first run to choose them</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>O módulo de relatórios %1 não pode rodar sem uma pessoa: ele não exporta %2 e %3.</source>
        <translation>The report plug-in %1 cannot run without a person: it does not export %2 and %3.</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Espanhol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Inglês</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>host::MainWindow</name>
    <message>
        <source>Sistema ERP</source>
        <translation>ERP system</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Incoming Invoice Check</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada (não modal)</source>
        <translation>Incoming Invoice Check (modeless)</translation>
    </message>
</context>
</TS>
