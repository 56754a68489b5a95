-- Every account may call the functions; none may add to the schema.
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA ora TO PUBLIC;
