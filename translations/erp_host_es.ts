<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>host</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Sistema ERP</source>
        <translation>Sistema ERP</translation>
    </message>
    <message>
        <source>O banco de demonstração foi criado em %1.

</source>
        <translation>La base de datos de demostración se creó en %1.

</translation>
    </message>
    <message>
        <source>As contas DEMO e ANA têm a senha %1; defina %2 com ela nas próximas execuções.
</source>
        <translation>Las cuentas DEMO y ANA tienen la contraseña %1; asígnela a %2 en las próximas ejecuciones.
</translation>
    </message>
    <message>
        <source>O papel %1 tem a senha %2; defina %3 com ela para habilitar o papel.
</source>
        <translation>El rol %1 tiene la contraseña %2; asígnela a %3 para habilitar el rol.
</translation>
    </message>
    <message>
        <source>
Esta mensagem não será mostrada de novo.</source>
        <translation>
Este mensaje no se volverá a mostrar.</translation>
    </message>
    <message>
        <source>Banco de demonstração</source>
        <translation>Base de datos de demostración</translation>
    </message>
    <message>
        <source>Não foi possível entrar em %1 como %2:
%3</source>
        <translation>No se pudo iniciar sesión en %1 como %2:
%3</translation>
    </message>
    <message>
        <source>
Um banco de demonstração incompleto pode ser apagado; a próxima execução cria outro.</source>
        <translation>
Una base de demostración incompleta se puede borrar; la próxima ejecución crea otra.</translation>
    </message>
    <message>
        <source>
Defina %1 com a senha da conta.</source>
        <translation>
Asigne a %1 la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>
Um banco de demonstração cuja senha se perdeu pode ser apagado; a próxima execução cria outro.</source>
        <translation>
Una base de demostración cuya contraseña se perdió se puede borrar; la próxima ejecución crea otra.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a sessão em %1:
%2</source>
        <translation>No se pudo preparar la sesión en %1:
%2</translation>
    </message>
    <message>
        <source>
Defina %1 com a senha do papel %2, que dá acesso às tabelas e rotinas do sistema.</source>
        <translation>
Asigne a %1 la contraseña del rol %2, que da acceso a las tablas y rutinas del sistema.</translation>
    </message>
    <message>
        <source>Não foi possível criar o banco de demonstração:
%1</source>
        <translation>No se pudo crear la base de datos de demostración:
%1</translation>
    </message>
    <message>
        <source>O arquivo de banco de dados %1 não existe.</source>
        <translation>El archivo de base de datos %1 no existe.</translation>
    </message>
    <message>
        <source>%1
Usuário %2 · empresa %3 · idioma %4</source>
        <translation>%1
Usuario %2 · empresa %3 · idioma %4</translation>
    </message>
    <message>
        <source>Não foi possível salvar a imagem da janela do relatório em %1.</source>
        <translation>No se pudo guardar la imagen de la ventana del informe en %1.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo de relatórios %1:
%2</source>
        <translation>No se pudo cargar el módulo de informes %1:
%2</translation>
    </message>
    <message>
        <source>O módulo de relatórios %1 não exporta %2.</source>
        <translation>El módulo de informes %1 no exporta %2.</translation>
    </message>
    <message>
        <source>Um erro desconhecido encerrou %1.</source>
        <translation>Un error desconocido terminó %1.</translation>
    </message>
    <message>
        <source>%1 páginas montadas</source>
        <translation>%1 páginas compuestas</translation>
    </message>
    <message>
        <source>Nenhuma nota de entrada atende aos filtros; %1 foi gravado sem notas.</source>
        <translation>Ninguna factura de entrada cumple los filtros; %1 fue grabado sin facturas.</translation>
    </message>
    <message>
        <source>Gravado %1 (1 página).</source>
        <translation>Grabado %1 (1 página).</translation>
    </message>
    <message>
        <source>Gravado %1 (%2 páginas).</source>
        <translation>Grabado %1 (%2 páginas).</translation>
    </message>
    <message>
        <source>Interrompido: %1 não foi gravado.</source>
        <translation>Interrumpido: %1 no fue grabado.</translation>
    </message>
    <message>
        <source>%1 não foi gravado.</source>
        <translation>%1 no fue grabado.</translation>
    </message>
    <message>
        <source>o banco de demonstração %1 foi criado com senhas geradas que não podem ser mostradas aqui; defina %2 antes da primeira execução para escolhê-las</source>
        <translation>la base de datos de demostración %1 se creó con contraseñas generadas que no se pueden mostrar aquí; asigne %2 antes de la primera ejecución para elegirlas</translation>
    </message>
    <message>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <source>O módulo de relatórios %1 não pode rodar sem uma pessoa: ele não exporta %2 e %3.</source>
        <translation>El módulo de informes %1 no puede funcionar sin una persona: no exporta %2 y %3.</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Espanhol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Inglês</source>
        <translation>Inglés</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada</source>
        <translation>Control Facturas Entrada</translation>
    </message>
    <message>
        <source>Conferência Notas Entrada (não modal)</source>
        <translation>Control Facturas Entrada (no modal)</translation>
    </message>
</context>
</TS>
