#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every interchange (*.edi) of a folder with the npm package "edifact", an EDIFACT reader
// independent of ours, and compares it element by element with what our reader read (the .json
// beside it). The folder comes from the server test that writes the demo's interchanges:
//
//   TESSARO_AUSTAUSCH_ORDNER=/tmp/austausch build/tests/test_server --gtest_filter='*DemoAustausch*'
//   (cd /tmp/edifact-leser && npm install edifact)
//   NODE_PATH=/tmp/edifact-leser/node_modules scripts/edifact-gegenlesen.js /tmp/austausch
//
// The files are bytes as the workstation writes them (ISO 8859-1 for UNOC). The script installs
// nothing. It prints one line per file with its counts and every difference; it exits with 1
// when a file is refused or differs.
'use strict';

const fs = require('fs');
const path = require('path');
const Parser = require('edifact/parser.js');
const Validator = require('edifact/validator.js');

// The service segments as syntax version 3 defines them; the messages' own segments are those of
// the German directories, which the package does not know, and are read without a definition.
const dienst = {
    UNB: { requires: 5, elements: ['S001', 'S002', 'S003', 'S004', '0020', 'S005', '0026', '0029', '0031', '0032', '0035'] },
    UNH: { requires: 2, elements: ['0062', 'S009', '0068', 'S010'] },
    UNT: { requires: 2, elements: ['0074', '0062'] },
    UNZ: { requires: 2, elements: ['0036', '0020'] },
    S001: { requires: 2, components: ['a4', 'n1'] },
    S002: { requires: 1, components: ['an..35', 'an..4', 'an..14'] },
    S003: { requires: 1, components: ['an..35', 'an..4', 'an..14'] },
    S004: { requires: 2, components: ['n6', 'n4'] },
    '0020': { requires: 1, components: ['an..14'] },
    S005: { requires: 1, components: ['an..14', 'an2'] },
    '0026': { requires: 0, components: ['an..14'] },
    '0029': { requires: 0, components: ['a1'] },
    '0031': { requires: 0, components: ['n1'] },
    '0032': { requires: 0, components: ['an..35'] },
    '0035': { requires: 0, components: ['n1'] },
    '0062': { requires: 1, components: ['an..14'] },
    // Type, version, release and agency are mandatory in S009.
    S009: { requires: 4, components: ['an..6', 'an..3', 'an..3', 'an..2', 'an..6', 'an..6'] },
    '0068': { requires: 0, components: ['an..35'] },
    S010: { requires: 1, components: ['n..2', 'a1'] },
    '0074': { requires: 1, components: ['n..6'] },
    '0036': { requires: 1, components: ['n..6'] },
};

/// The segments of a document as [{name, elements: [[components]]}], the character set taken
/// from UNB as the package's own Reader does.
function lesen(text) {
    const validator = new Validator();
    validator.define(dienst);
    const parser = new Parser(validator);
    const ergebnis = [];
    let elemente, komponenten, kennung = false;
    parser.onopensegment = (s) => {
        kennung = s === 'UNB';
        ergebnis.push({ name: s, elements: (elemente = []) });
    };
    parser.onelement = () => elemente.push((komponenten = []));
    parser.oncomponent = function (wert) {
        if (kennung) {
            this.encoding(wert);
            kennung = false;
        }
        komponenten.push(wert);
    };
    parser.write(text);
    parser.end();
    return ergebnis;
}

const ordner = process.argv[2];
if (!ordner) {
    console.error('Aufruf: edifact-gegenlesen.js ORDNER');
    process.exit(2);
}

// The bytes UNOC carries (ISO 8859-1 without its control characters), checked on the file's bytes
// besides the package's tokenizer, which checks every value against the level UNB declares.
const zeichensatz = {
    UNOC: (c) => (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff),
};

let fehler = 0;
let dateien = 0, nachrichten = 0, segmente = 0;
for (const name of fs.readdirSync(ordner).filter((n) => n.endsWith('.edi')).sort()) {
    const befunde = [];
    const bytes = fs.readFileSync(path.join(ordner, name));
    const text = bytes.toString('latin1');
    let gelesen;
    try {
        gelesen = lesen(text);
    } catch (e) {
        befunde.push('abgewiesen: ' + e.message);
    }
    if (gelesen) {
        const werte = gelesen.map((s) => [s.name, ...s.elements]);
        const unb = werte.find((s) => s[0] === 'UNB');
        const unz = werte.find((s) => s[0] === 'UNZ');
        const unh = werte.filter((s) => s[0] === 'UNH');
        if (!unb || !unz) befunde.push('ohne UNB oder UNZ');
        else {
            if (unz[1][0] !== String(unh.length)) befunde.push(`UNZ zählt ${unz[1][0]}, ${unh.length} Nachrichten`);
            if (unz[2][0] !== unb[5][0]) befunde.push(`UNZ-Referenz ${unz[2][0]} zu UNB ${unb[5][0]}`);
            const ebene = unb[1][0];
            const erlaubt = zeichensatz[ebene];
            if (!erlaubt) befunde.push('Syntaxkennung ' + ebene);
            else
                for (let i = 0; i < bytes.length; ++i)
                    if (!erlaubt(bytes[i]) && !(bytes[i] === 0x0d && bytes[i + 1] === 0x0a) && !(bytes[i] === 0x0a && bytes[i - 1] === 0x0d))
                        befunde.push(`Byte 0x${bytes[i].toString(16)} an Stelle ${i} nicht in ${ebene}`);
            const datum = unb[4][0], zeit = unb[4][1];
            if (!/^\d{6}$/.test(datum) || !/^([01]\d|2[0-3])[0-5]\d$/.test(zeit)) befunde.push('UNB-Zeit ' + unb[4].join(':'));
        }
        for (const s of unh)
            if (s[2].length < 4 || s[2].slice(0, 4).includes(''))
                befunde.push(`UNH ${s[1][0]}: Nachrichtenkennung ${s[2].join(':')} unvollständig (Typ, Version, Freigabe, Organisation)`);
        let offen = null, zahl = 0;
        for (const s of werte) {
            if (s[0] === 'UNH') (offen = s), (zahl = 0);
            if (offen) ++zahl;
            if (s[0] === 'UNT') {
                if (!offen) befunde.push('UNT ohne UNH');
                else if (s[1][0] !== String(zahl) || s[2][0] !== offen[1][0])
                    befunde.push(`UNT ${s[1][0]}+${s[2][0]} zu UNH ${offen[1][0]} mit ${zahl} Segmenten`);
                offen = null;
            }
        }
        const json = path.join(ordner, name.replace(/\.edi$/, '.json'));
        if (fs.existsSync(json)) {
            const unsere = JSON.parse(fs.readFileSync(json, 'utf8'));
            const ohneLeere = (s) => {
                const e = s.map((k) => (Array.isArray(k) ? k.slice() : k));
                for (const k of e) while (Array.isArray(k) && k.length > 1 && k[k.length - 1] === '') k.pop();
                while (e.length > 1 && Array.isArray(e[e.length - 1]) && e[e.length - 1].every((k) => k === '')) e.pop();
                return JSON.stringify(e);
            };
            if (unsere.length !== werte.length) befunde.push(`${werte.length} Segmente, unser Leser ${unsere.length}`);
            for (let i = 0; i < Math.min(unsere.length, werte.length); ++i)
                if (ohneLeere(unsere[i]) !== ohneLeere(werte[i])) {
                    befunde.push(`Segment ${i + 1}: ${JSON.stringify(werte[i])} / unser Leser ${JSON.stringify(unsere[i])}`);
                    if (befunde.length > 20) break;
                }
        }
        ++dateien;
        nachrichten += unh.length;
        segmente += werte.length;
        console.log(`${name}: ${unh.length} Nachrichten, ${werte.length} Segmente${befunde.length ? '' : ', gleich'}`);
    }
    else console.log(name + ':');
    for (const b of befunde) console.log('  ' + b);
    if (befunde.length) ++fehler;
}
console.log(`${dateien} Dateien, ${nachrichten} Nachrichten, ${segmente} Segmente; ${fehler} mit Befund`);
process.exit(fehler ? 1 : 0);
