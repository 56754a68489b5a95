-- Fixture of the golden cases: a small data set in the stand-in host
-- database's tables (src/hostdb/schema.sql, created first) that exercises
-- every situation the cases check. Native SQLite.
-- Dates are TEXT 'YYYY-MM-DD HH:MM:SS'; an absent value is NULL, never ''.

-- Host configuration and session --------------------------------------------

INSERT INTO "KORVA.CONFIG_KORVA" VALUES (1, 'Gestão Korva', 0, '2020-01-01 00:00:00');

-- Connection parameters the host leaves for the plug-in. Only names that
-- begin with *BDE* are harvested (case-sensitive); n_value gives the order.
INSERT INTO "KORVA.KORVA_SESSION" VALUES ('*BDE*USER NAME', 'demo', 2);
INSERT INTO "KORVA.KORVA_SESSION" VALUES ('*BDE*LANGUAGE', '1', 1);
INSERT INTO "KORVA.KORVA_SESSION" VALUES ('X*BDE*Y', 'meio', 0);
INSERT INTO "KORVA.KORVA_SESSION" VALUES ('*BDE*A*BDE*B', NULL, 3);
INSERT INTO "KORVA.KORVA_SESSION" VALUES ('*BDE*DEFAULT COMPANY', '3', 2.5);
INSERT INTO "KORVA.KORVA_SESSION" VALUES ('*bde*minúsculo', 'x', 4);
INSERT INTO "KORVA.KORVA_SESSION" VALUES ('*BDE*SERVER NAME', 'KORVA', NULL);

-- Companies, employees, accounting inconsistencies --------------------------

INSERT INTO "KORVA_FIS.EMPRESA" VALUES (1, 'Ação Comercial Ltda', 'Ação', '01.234.567/0001-89', X'424D1E000000000000001A0000000C000000010001000100180000FF00');
INSERT INTO "KORVA_FIS.EMPRESA" VALUES (2, 'josé & filhos comércio', 'José', '98.765.432/0001-10', NULL);
INSERT INTO "KORVA_FIS.EMPRESA" VALUES (3, 'Empresa Sem Usuário', NULL, NULL, NULL);
INSERT INTO "KORVA_FIS.EMPRESA" VALUES (10, 'Zênite Indústria S.A.', 'Zênite', '11.222.333/0001-44', NULL);

INSERT INTO "KORVA_RH.FUNCIONARIO" VALUES (1, 'Maria Souza', 'DEMO');
INSERT INTO "KORVA_RH.FUNCIONARIO" VALUES (2, 'João Lima', 'JLIMA');
INSERT INTO "KORVA_RH.FUNCIONARIO" VALUES (3, 'Pedro Sem Login', NULL);

INSERT INTO "KORVA_RH.FUNCIONARIO_EMPRESA" VALUES (1, 1);
INSERT INTO "KORVA_RH.FUNCIONARIO_EMPRESA" VALUES (1, 2);
INSERT INTO "KORVA_RH.FUNCIONARIO_EMPRESA" VALUES (2, 1);
INSERT INTO "KORVA_RH.FUNCIONARIO_EMPRESA" VALUES (10, 2);
INSERT INTO "KORVA_RH.FUNCIONARIO_EMPRESA" VALUES (3, 3);

INSERT INTO "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO" VALUES (1, '2024-03-05 00:00:00', 101, 'NFE', '1001', 'Conta contábil não informada para o item');
INSERT INTO "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO" VALUES (1, '2024-03-05 00:00:00', 102, 'DUP', '1001/1', 'Lançamento contábil rejeitado: a conta de contrapartida do histórico padrão não está cadastrada no plano de contas da empresa para o exercício corrente; verifique a parametrização da integração contábil do módulo de compras, a natureza da operação fiscal e os centros de custo informados na nota antes de reprocessar a contabilização online');
INSERT INTO "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO" VALUES (1, '2024-03-02 14:30:00', 103, 'NFE', NULL, 'Espécie não informada');
INSERT INTO "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO" VALUES (2, '2024-03-05 00:00:00', 104, 'CHQ', '555', 'Histórico padrão inexistente');
INSERT INTO "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO" VALUES (1, '2024-03-05 00:00:00', 105, NULL, '77', 'Lançamento sem espécie');

-- Registers of purchasing ----------------------------------------------------

-- Codes 9 and 10 sort differently as numbers and as text; 30 has no name;
-- ATIVO 0 marks inactive suppliers; NUMERO '0100' equals 100 as a number.
INSERT INTO "KORVA_MAT.FORNECEDOR" VALUES (9, 'Fabco Peças S.A.', '09.999.999/0001-09', 'Rua Sete', '0100', '1130001000', NULL, NULL, NULL, NULL, NULL, 0);
INSERT INTO "KORVA_MAT.FORNECEDOR" VALUES (10, 'Ação Ltda', '10.101.010/0001-10', 'Rua das Flores', '100', '1133334444', 341, 1234, '5', '12345', '6', 1);
INSERT INTO "KORVA_MAT.FORNECEDOR" VALUES (20, 'JOSÉ TRANSPORTES ME', '20.202.020/0001-20', 'Av. Brasil', NULL, NULL, 1, 100, NULL, '999', NULL, 1);
INSERT INTO "KORVA_MAT.FORNECEDOR" VALUES (30, NULL, '30.303.030/0001-30', NULL, NULL, '1144445555', NULL, NULL, NULL, NULL, NULL, 1);
INSERT INTO "KORVA_MAT.FORNECEDOR" VALUES (40, 'zeta comércio', '40.404.040/0001-40', 'Rua Um', '1', '1155556666', 237, 77, '0', '4321', 'X', 1);
INSERT INTO "KORVA_MAT.FORNECEDOR" VALUES (50, 'Ótica Central', '50.505.050/0001-50', 'Praça Sé', '12', '1166667777', 104, 88, NULL, '100', '1', 0);

INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" VALUES (1, 'Compra para revenda', 0, 1);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" VALUES (2, 'Uso e consumo', 0, 0);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" VALUES (3, 'Devolução de venda', 1, NULL);

-- Material 7 has a name longer than 100 characters, accents included.
INSERT INTO "KORVA_MAT.MATERIAL" VALUES (3, 'Cimento CP-II 50kg', 'SC');
INSERT INTO "KORVA_MAT.MATERIAL" VALUES (7, 'Válvula de retenção em aço inoxidável AISI 316 com flange ANSI 150, vedação em PTFE, corpo fundido e haste forjada para água quente', 'PC');
INSERT INTO "KORVA_MAT.MATERIAL" VALUES (20, 'Parafuso sextavado M8', 'UN');
INSERT INTO "KORVA_MAT.MATERIAL" VALUES (55, 'Arruela lisa', 'UN');
INSERT INTO "KORVA_MAT.MATERIAL" VALUES (100, 'Óleo lubrificante', 'L');

-- No warehouse 0: items stored with 0 find no warehouse.
INSERT INTO "KORVA_MAT.ALMOXARIFADO" VALUES (1, 'Almoxarifado Central');
INSERT INTO "KORVA_MAT.ALMOXARIFADO" VALUES (2, 'Depósito Norte');

INSERT INTO "KORVA_GER.OBJETO_CUSTO" VALUES (10, 'Manutenção');
INSERT INTO "KORVA_GER.OBJETO_CUSTO" VALUES (11, 'Produção');

INSERT INTO "KORVA_GER.EMPENHO" VALUES (7, 'Material de consumo');
INSERT INTO "KORVA_GER.EMPENHO" VALUES (8, 'Serviços de terceiros');

INSERT INTO "KORVA_FIS.BEM" VALUES (1, 'B-001', 'Torno CNC');
INSERT INTO "KORVA_FIS.BEM" VALUES (2, 'B-002', NULL);

-- Sales side: customers and products of customer returns -------------------

INSERT INTO "KORVA_FIN.CLIENTE" VALUES (500, 'Mercado Bom Preço', '55.555.555/0001-55', 'Rua do Comércio', '500', '1177778888');
INSERT INTO "KORVA_FIN.CLIENTE" VALUES (501, 'Cliente Sem Fornecedor', '66.666.666/0001-66', NULL, NULL, NULL);

-- Product codes are text: 'A-1' sorts before 'P-10', 'P-10' before 'P-2'.
INSERT INTO "KORVA_VEN.PRODUTO" VALUES (1, 'P-10', 'Produto revendido dez', 'UN');
INSERT INTO "KORVA_VEN.PRODUTO" VALUES (2, 'P-2', 'Produto dois', 'CX');
INSERT INTO "KORVA_VEN.PRODUTO" VALUES (3, 'A-1', 'Kit ação', 'KT');

-- Tax registers ----------------------------------------------------------------

-- CODIGO_TIPO_TRIBUTACAO: 1 taxed, 2 exempt, 3 other.
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA" VALUES (0, 'Tributada integralmente', 1);
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA" VALUES (10, 'Tributada e com cobrança do ICMS por ST', 1);
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA" VALUES (40, 'Isenta', 2);
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA" VALUES (90, 'Outras', 3);

INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI" VALUES (0, 'Entrada com recuperação de crédito', 1);
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI" VALUES (2, 'Entrada isenta', 2);
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI" VALUES (49, 'Outras entradas', 3);

INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS" VALUES (50, 'Operação com direito a crédito', 1);
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS" VALUES (73, 'Aquisição a alíquota zero', 2);
INSERT INTO "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS" VALUES (98, 'Outras operações de entrada', 3);

INSERT INTO "KORVA_FIS.TIPO_IMPOSTO" VALUES (1, 'ICMS');
INSERT INTO "KORVA_FIS.TIPO_IMPOSTO" VALUES (2, 'IPI');
INSERT INTO "KORVA_FIS.TIPO_IMPOSTO" VALUES (3, 'PIS');
INSERT INTO "KORVA_FIS.TIPO_IMPOSTO" VALUES (4, 'COFINS');
INSERT INTO "KORVA_FIS.TIPO_IMPOSTO" VALUES (5, 'Contribuição social retida');
INSERT INTO "KORVA_FIS.TIPO_IMPOSTO" VALUES (6, 'ISS retido');

-- Entry invoices ----------------------------------------------------------------
--
--  seq  number  what it is                                              period
--   1   1001    purchase of supplier 10, four items (warehouses 1, 2,   start day
--               0 and NULL), two ICMS rates on CFOP 1102, two payable
--               titles, cost lines with a missing cost object and a
--               missing accounting item
--   2   1002    purchase of supplier 20, origin 'D', complement 1005,   yes
--               one item carrying every tax and a rate differential;
--               its cost object 99 does not exist
--   3   1003    purchase of supplier 10 without items                   yes
--   4   1001    same number as seq 1, supplier 20, company 2, no items  yes
--   5   5001    customer return (origin 'M', return category) of        end day
--               customer 500 with supplier 10; return items in
--               warehouses 1, 0 and 2
--   6   1006    purchase pointed to by a customer return                 yes
--   7   5002    customer return without supplier code                    yes
--   8   1008    origin 'T': neither purchase nor return                  yes
--   9   1009    purchase entered the day after the period                no
--  10   1010    purchase in a return category                            yes
--  11   1011    purchase of company 10, supplier 9                       yes
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (1, 1001, '1', 'NF', '2024-02-28 00:00:00', '2024-03-01 00:00:00', 1, 10, NULL, 1, 10, 7, 'M', NULL, 97, 3, 1.25, 0, 95.25, 'Entrega parcial');
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (2, 1002, '2', 'NFE', '2024-03-10 00:00:00', '2024-03-15 00:00:00', 1, 20, NULL, 2, 99, NULL, 'D', 1005, 1000, 50, 0, 25.75, 1078.25, NULL);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (3, 1003, '1', 'NF', '2024-03-09 00:00:00', '2024-03-10 00:00:00', 1, 10, NULL, 1, NULL, NULL, 'M', NULL, 0, 0, 0, 0, 0, 'Nota sem itens');
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (4, 1001, 'U', 'NF', '2024-03-18 00:00:00', '2024-03-20 00:00:00', 2, 20, NULL, 2, 11, 8, 'M', NULL, 300, 0, 0, 0, 300, NULL);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (5, 5001, '1', 'NFD', '2024-03-30 00:00:00', '2024-03-31 00:00:00', 1, 10, 500, 3, NULL, 7, 'M', NULL, 214.8, 0, 0, 0, 215.3, 'Devolução de cliente');
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (6, 1006, '1', 'NF', '2024-03-04 00:00:00', '2024-03-05 00:00:00', 1, 10, NULL, 1, 10, 7, 'M', NULL, 50, 0, 0, 0, 50, NULL);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (7, 5002, '1', 'NFD', '2024-03-11 00:00:00', '2024-03-12 00:00:00', 1, NULL, 501, 3, NULL, NULL, 'M', NULL, 20, 0, 0, 0, 20, NULL);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (8, 1008, '1', 'NF', '2024-03-06 00:00:00', '2024-03-07 00:00:00', 1, 10, NULL, 1, NULL, NULL, 'T', NULL, 12.5, 0, 0, 0, 12.5, 'Transferência');
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (9, 1009, '1', 'NF', '2024-03-29 00:00:00', '2024-04-01 00:00:00', 1, 10, NULL, 1, 10, 7, 'M', NULL, 8, 0, 0, 0, 8, NULL);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (10, 1010, '1', 'NF', '2024-03-07 00:00:00', '2024-03-08 00:00:00', 1, 40, NULL, 3, NULL, NULL, 'D', NULL, 30, 0, 0, 0, 30, NULL);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" VALUES (11, 1011, '3', 'NF', '2024-03-19 00:00:00', '2024-03-20 00:00:00', 10, 9, NULL, 2, 11, 8, 'M', NULL, 45, 0, 0, 0, 45, NULL);

-- Purchase items. Taxes: CODIGO_SITUACAO_TRIBUTARIA keys the ICMS and ICMS ST
-- situation, SITUACAO_TRIBUTARIA_IPI/_PIS/_COFINS the others.
--                                                seq nota mat alm  qtd   unit  unit_i total  %desc vdesc %acr vacr  frete desp  icms ipi  v_ipi cfop tipo cst s_icms a_icms red  b_icms v_icms s_ipi a_ipi b_ipi a_st  r_st b_st  v_st s_pis a_pis b_pis v_pis s_cof a_cof b_cof v_cof dif  b_dif v_dif
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (1,  1,   20, 1,    10,   2.5,  2.5,   25,   10,   0.5,  0,   0,    1.25, 0,    12,  5,   1.25, 1102, 1,   0,  0,     12,    0,   25,    3,     0,    5,    25,   0,    0,   0,    0,   50,   1.65, 25,   0.41, 50,   7.6,  25,   1.9,  0,   NULL, NULL);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (2,  1,   100, 2,   2,    30,   30,    60,   0,    0,    0,   0,    0,    0,    18,  5,   3,    1102, 1,   0,  0,     18,    0,   60,    10.8,  0,    5,    60,   0,    0,   0,    0,   50,   1.65, 60,   0.99, 50,   7.6,  60,   4.56, 6,   60,   3.6);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (3,  1,   3,   0,    1,    5,    5,     5,    0,    0,    0,   0,    0,    0,    0,   0,   0,    1102, 1,   40, 40,    0,     0,   5,     0,     2,    0,    5,    0,    0,   0,    0,   50,   1.65, 5,    0.08, 50,   7.6,  5,    0.38, NULL, NULL, NULL);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (4,  1,   55,  NULL, 7,    1,    1,     7,    0,    0,    0,   0,    0,    0,    0,   0,   0,    1403, 1,   90, 90,    0,     0,   7,     0,     49,   0,    7,    0,    0,   0,    0,   98,   0,    7,    0,    98,   0,    7,    0,    NULL, NULL, NULL);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (5,  2,   7,   1,    4,    250,  250,   1000, 5,    0,    0,   2.5,  0,    25.75, 18, 10,  100,  2102, 1,   10, 10,    18,    0,   1000,  180,   0,    10,   1000, 7.5,  0,   1200, 90,  50,   1.65, 1000, 16.5, 50,   7.6,  1000, 76,   5,   0,    50);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (6,  6,   20,  1,   20,   2.5,  2.5,   50,   0,    0,    0,   0,    0,    0,    12,  0,   0,    1102, 1,   0,  0,     12,    0,   50,    6,     0,    0,    50,   0,    0,   0,    0,   50,   1.65, 50,   0.83, 50,   7.6,  50,   3.8,  NULL, NULL, NULL);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (7,  8,   20,  1,   5,    2.5,  2.5,   12.5, 0,    0,    0,   0,    0,    0,    0,   0,   0,    5152, 1,   90, 90,    0,     0,   12.5,  0,     49,   0,    12.5, 0,    0,   0,    0,   98,   0,    12.5, 0,    98,   0,    12.5, 0,    NULL, NULL, NULL);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (8,  9,   55,  1,   8,    1,    1,     8,    0,    0,    0,   0,    0,    0,    12,  0,   0,    1102, 1,   0,  0,     12,    0,   8,     0.96,  0,    0,    8,    0,    0,   0,    0,   50,   1.65, 8,    0.13, 50,   7.6,  8,    0.61, NULL, NULL, NULL);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (9,  10,  3,   1,   6,    5,    5,     30,   0,    0,    0,   0,    0,    0,    0,   0,   0,    1202, 1,   40, 40,    0,     0,   30,    0,     2,    0,    30,   0,    0,   0,    0,   73,   0,    30,   0,    73,   0,    30,   0,    NULL, NULL, NULL);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" VALUES (10, 11,  3,   2,   9,    5,    NULL,  45,   NULL, NULL, NULL, NULL, NULL, NULL, 12, NULL, NULL, 1556, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Tax lines of invoices; tax types above 4 are the "other taxes".
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" VALUES (1, 2, 1949, 5, 1, 500, 1, 5);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" VALUES (2, 2, 1949, 5, 2, 200, 0, 0);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" VALUES (3, 2, 1949, 1, 1, 1000, 18, 180);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" VALUES (4, 1, 1102, 6, 1, 85, 2, 1.7);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" VALUES (5, 1, 1102, 6, 3, 15, 0, 0);

-- Customer returns -------------------------------------------------------------

INSERT INTO "KORVA_VEN.DEVOLUCAO_CLIENTE" VALUES (1, 6, 500, '2024-03-05 00:00:00');

INSERT INTO "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO" VALUES (1, 5, 1, 1, 2, 99.9, 199.8, 18, 0, 0);
INSERT INTO "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO" VALUES (2, 5, 2, 0, 1, 5, 5, 18, 0, 0);
INSERT INTO "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO" VALUES (3, 5, 3, 2, 1, 10, 10, 12, 5, 0.5);
INSERT INTO "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO" VALUES (4, 7, 1, 1, 1, 20, 20, 18, 0, 0);

-- Financial distribution ---------------------------------------------------------

-- Cost lines of invoices: cost object 77 and accounting item 99 do not exist.
INSERT INTO "KORVA_MAT.NOTA_ENTRADA_CUSTO" VALUES (1, 1, 10, 7, 50);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA_CUSTO" VALUES (2, 1, 77, 7, 35);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA_CUSTO" VALUES (3, 1, 11, 99, 10.5);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA_CUSTO" VALUES (4, 1, NULL, 8, 0.5);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA_CUSTO" VALUES (5, 2, 11, 8, 1078.25);

INSERT INTO "KORVA_FIN.TITULO_PAGAR" VALUES (1, 1, '1001/1', '2024-04-01 00:00:00', 47.75);
INSERT INTO "KORVA_FIN.TITULO_PAGAR" VALUES (2, 1, '1001/2', '2024-05-01 00:00:00', 47.5);
INSERT INTO "KORVA_FIN.TITULO_PAGAR" VALUES (3, 2, '1002/1', '2024-04-15 00:00:00', 1078.25);

INSERT INTO "KORVA_FIN.CUSTO_TITULO_PAGAR" VALUES (1, 1, 10, 7, 40);
INSERT INTO "KORVA_FIN.CUSTO_TITULO_PAGAR" VALUES (2, 2, 10, 7, 45.5);
INSERT INTO "KORVA_FIN.CUSTO_TITULO_PAGAR" VALUES (3, 2, NULL, 8, 2);
INSERT INTO "KORVA_FIN.CUSTO_TITULO_PAGAR" VALUES (4, 1, 11, 99, 5);
INSERT INTO "KORVA_FIN.CUSTO_TITULO_PAGAR" VALUES (5, 1, 77, 7, 2.75);
INSERT INTO "KORVA_FIN.CUSTO_TITULO_PAGAR" VALUES (6, 2, 77, 7, 2.25);

-- Cost objects of items. Line 6 names warehouse 5, which no item uses; line 7
-- repeats line 1; material 0 stands for items without material.
INSERT INTO "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" VALUES (1, 1, 20, 1, 10, 7, 1, 15);
INSERT INTO "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" VALUES (2, 1, 20, 1, 77, 7, NULL, 10);
INSERT INTO "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" VALUES (3, 1, 100, 2, 11, 8, 2, 60);
INSERT INTO "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" VALUES (4, 1, 100, 2, 11, 99, NULL, 1);
INSERT INTO "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" VALUES (5, 1, 0, 1, 10, 8, NULL, 3);
INSERT INTO "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" VALUES (6, 1, 20, 5, 10, 7, NULL, 99);
INSERT INTO "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" VALUES (7, 1, 20, 1, 10, 7, 1, 15);

-- Indexes for the report's joins.
