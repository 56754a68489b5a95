<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>host</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Sistema ERP</source>
        <translation>Sistema ERP</translation>
    </message>
    <message>
        <source>O banco de demonstração foi criado em %1.

</source>
        <translation>O banco de demonstração foi criado em %1.

</translation>
    </message>
    <message>
        <source>As contas DEMO e ANA têm a senha %1; defina %2 com ela nas próximas execuções.
</source>
        <translation>As contas DEMO e ANA têm a senha %1; defina %2 com ela nas próximas execuções.
</translation>
    </message>
    <message>
        <source>O papel %1 tem a senha %2; defina %3 com ela para habilitar o papel.
</source>
        <translation>O papel %1 tem a senha %2; defina %3 com ela para habilitar o papel.
</translation>
    </message>
    <message>
        <source>
Esta mensagem não será mostrada de novo.</source>
        <translation>
Esta mensagem não será mostrada de novo.</translation>
    </message>
    <message>
        <source>Banco de demonstração</source>
        <translation>Banco de demonstração</translation>
    </message>
    <message>
        <source>Não foi possível entrar em %1 como %2:
%3</source>
        <translation>Não foi possível entrar em %1 como %2:
%3</translation>
    </message>
    <message>
        <source>
Um banco de demonstração incompleto pode ser apagado; a próxima execução cria outro.</source>
        <translation>
Um banco de demonstração incompleto pode ser apagado; a próxima execução cria outro.</translation>
    </message>
    <message>
        <source>
Defina %1 com a senha da conta.</source>
        <translation>
Defina %1 com a senha da conta.</translation>
    </message>
    <message>
        <source>
Um banco de demonstração cuja senha se perdeu pode ser apagado; a próxima execução cria outro.</source>
        <translation>
Um banco de demonstração cuja senha se perdeu pode ser apagado; a próxima execução cria outro.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a sessão em %1:
%2</source>
        <translation>Não foi possível preparar a sessão em %1:
%2</translation>
    </message>
    <message>
        <source>
Defina %1 com a senha do papel %2, que dá acesso às tabelas e rotinas do sistema.</source>
        <translation>
Defina %1 com a senha do papel %2, que dá acesso às tabelas e rotinas do sistema.</translation>
    </message>
    <message>
        <source>Não foi possível criar o banco de demonstração:
%1</source>
        <translation>Não foi possível criar o banco de demonstração:
%1</translation>
    </message>
    <message>
        <source>O arquivo de banco de dados %1 não existe.</source>
        <translation>O arquivo de banco de dados %1 não existe.</translation>
    </message>
    <message>
        <source>%1
Usuário %2 · empresa %3 · idioma %4</source>
        <translation>%1
Usuário %2 · empresa %3 · idioma %4</translation>
    </message>
    <message>
        <source>Não foi possível salvar a imagem da janela do relatório em %1.</source>
        <translation>Não foi possível salvar a imagem da janela do relatório em %1.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo de relatórios %1:
%2</source>
        <translation>Não foi possível carregar o módulo de relatórios %1:
%2</translation>
    </message>
    <message>
        <source>O módulo de relatórios %1 não exporta %2.</source>
        <translation>O módulo de relatórios %1 não exporta %2.</translation>
    </message>
    <message>
        <source>Um erro desconhecido encerrou %1.</source>
        <translation>Um erro desconhecido encerrou %1.</translation>
    </message>
    <message>
        <source>%1 páginas montadas</source>
        <translation>%1 páginas montadas</translation>
    </message>
    <message>
        <source>Nenhuma nota de entrada atende aos filtros; %1 foi gravado sem notas.</source>
        <translation>Nenhuma nota de entrada atende aos filtros; %1 foi gravado sem notas.</translation>
    </message>
    <message>
        <source>Gravado %1 (1 página).</source>
        <translation>Gravado %1 (1 página).</translation>
    </message>
    <message>
        <source>Gravado %1 (%2 páginas).</source>
        <translation>Gravado %1 (%2 páginas).</translation>
    </message>
    <message>
        <source>Interrompido: %1 não foi gravado.</source>
        <translation>Interrompido: %1 não foi gravado.</translation>
    </message>
    <message>
        <source>%1 não foi gravado.</source>
        <translation>%1 não foi gravado.</translation>
    </message>
    <message>
        <source>o banco de demonstração %1 foi criado com senhas geradas que não podem ser mostradas aqui; defina %2 antes da primeira execução para escolhê-las</source>
        <translation>o banco de demonstração %1 foi criado com senhas geradas que não podem ser mostradas aqui; defina %2 antes da primeira execução para escolhê-las</translation>
    </message>
    <message>
        <source> e </source>
        <translation> e </translation>
    </message>
    <message>
        <source>O módulo de relatórios %1 não pode rodar sem uma pessoa: ele não exporta %2 e %3.</source>
        <translation>O módulo de relatórios %1 não pode rodar sem uma pessoa: ele não exporta %2 e %3.</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Espanhol</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Inglês</source>
        <translation>Inglês</translation>
    </message>
</context>
<context>
    <name>host::MainWindow</name>
    <message>
        <source>Sistema ERP</source>
        <translation>Sistema ERP</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Relatórios</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Conferência Notas Entrada</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada (não modal)</source>
        <translation>Conferência Notas Entrada (não modal)</translation>
    </message>
</context>
</TS>
