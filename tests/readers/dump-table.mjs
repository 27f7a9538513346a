// Prints what mdb-reader sees in a Jet file, as one line of JSON, for the tests' second opinion.
//   node dump-table.mjs FILE TABLE      {"columns":[{"name","type","size"}...],"rows":[[...]...]}
//   node dump-table.mjs --list FILE     {"tables":[...]}   (user tables, in catalog order)
//   node dump-table.mjs --header FILE   {"password":null|"...","created":null|"YYYY-MM-DD HH:MM:SS"}
// Cells keep null apart from "", numbers stay JSON numbers, dates are "YYYY-MM-DD HH:MM:SS" (UTC),
// binary data is lower-case hex. Any failure goes to stderr with exit status 1.
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

function two(n) {
  return String(n).padStart(2, "0");
}

function cellText(value) {
  if (value === null || value === undefined) return null;
  if (typeof value === "string" || typeof value === "number" || typeof value === "boolean") return value;
  if (typeof value === "bigint") return value.toString();
  if (value instanceof Date) {
    return `${value.getUTCFullYear()}-${two(value.getUTCMonth() + 1)}-${two(value.getUTCDate())} ` +
      `${two(value.getUTCHours())}:${two(value.getUTCMinutes())}:${two(value.getUTCSeconds())}`;
  }
  if (Buffer.isBuffer(value)) return value.toString("hex");
  if (Array.isArray(value)) return value.map((item) => item.name).join(";");
  return String(value);
}

function main(args) {
  const option = args[0] === "--list" || args[0] === "--header" ? args[0] : null;
  const [file, tableName] = option ? args.slice(1) : args;
  if (!file || (!option && tableName === undefined)) {
    throw new Error("usage: dump-table.mjs FILE TABLE | --list FILE | --header FILE");
  }
  const reader = new MDBReader(readFileSync(file));
  if (option === "--list") return { tables: reader.getTableNames() };
  if (option === "--header") {
    return { password: reader.getPassword(), created: cellText(reader.getCreationDate()) };
  }

  const table = reader.getTable(tableName);
  const columns = table.getColumns();
  const rows = table.getData().map((row) => columns.map((column) => cellText(row[column.name])));
  return {
    columns: columns.map((column) => ({ name: column.name, type: column.type, size: column.size })),
    rows,
  };
}

try {
  process.stdout.write(JSON.stringify(main(process.argv.slice(2))) + "\n");
} catch (error) {
  process.stderr.write(`dump-table: ${error && error.message ? error.message : error}\n`);
  process.exitCode = 1;
}
