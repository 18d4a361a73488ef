<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello10" tilewidth="64" tileheight="64" tilecount="7" columns="4">
 <image source="Sfondo_Livello10.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.81"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1200"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.36"/>
    <property name="velocitaMassima" value="2.04"/>
   </properties>
  </tile>
  <tile id="1" type="CecchinoMirato">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="5.08"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2000"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.91"/>
    <property name="velocitaMassima" value="1.36"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="6.35"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2400"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.14"/>
    <property name="velocitaMassima" value="1.59"/>
   </properties>
  </tile>
  <tile id="3" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="5.08"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2800"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.28"/>
   </properties>
  </tile>
  <tile id="4" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="17.78"/>
    <property name="danno" value="3"/>
    <property name="puntiMorte" value="4800"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.57"/>
    <property name="velocitaMassima" value="0.79"/>
   </properties>
  </tile>
  <tile id="5" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="10.16"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="3600"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
   </properties>
  </tile>
  <tile id="6" type="boss_Abisso">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="295"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="45000"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.1"/>
   </properties>
  </tile>
</tileset>
