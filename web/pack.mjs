// SPDX-License-Identifier: GPL-3.0-or-later
// Packs a file as the page carries it in a data block (packed-block.js): gzip, written in base64.
// node pack.mjs INPUT OUTPUT
import {readFileSync, writeFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';

const [input, output] = process.argv.slice(2);
writeFileSync(output, gzipSync(readFileSync(input), {level: 9}).toString('base64'));
